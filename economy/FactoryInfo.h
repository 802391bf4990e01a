#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "economy/FloorInfo.h"
#include "framework/refdata/RefMap.h"

class RefFloor;

// One factory: ten floors, the coin piled up and not yet collected, its income,
// its step, its conveyor skin and the timed gold machine.
class FactoryInfo {
public:
    static constexpr const char* FACTORY_COIN_KEY = "Factory{0}_Coin";
    static constexpr const char* FACTORY_STEP_KEY = "Factory_{0}_Step";
    static constexpr const char* FACTORY_CONVEYOR_SKIN_ID = "FACTORY_{0}_CONVEYOR_SKIN_ID";

    explicit FactoryInfo(int _factorID);
    FactoryInfo(const FactoryInfo&) = delete;
    FactoryInfo& operator=(const FactoryInfo&) = delete;

    void InitFloor(const RefFloor* row);
    FloorInfo* GetFloorInfo(int floorID);
    FloorInfo* GetFirstFloor();
    bool IsUnlock() const;
    FloorInfo* GetLastFloor(bool isUnlock);
    bool IsFinished() const;
    bool IsStepMax() const;
    bool IsCurFactor() const;
    // Whether its floors' products report their progress: on show, with a listener.
    bool ReportsProgress() const;
    int GetProductTypeCount(AnimalType type) const;
    // Floors that can be unlocked or upgraded with the gold held.
    int GetCanUpgradeCount();

    double Coin() const { return m_coin; }
    void SetCoin(double value);
    void AddCoin(double gain);
    void CollectCoin();
    void SaveData();

    int FactoryStep() const { return m_factoryStep; }
    void SetFactoryStep(int value);
    int ConveyorSkinID() const { return m_conveyorSkinID; }
    void SetSkinID(int skinID);

    void CheckSecondIncome();
    void OffTimeGain(int64_t offTime);

    double GetStepUpgradeCost() const;
    bool CanStepUpgrade() const;
    void StepUpgrade();
    int GetTotalStep() const;
    std::string GetFactoryModelMap() const;

    int GetCanGoldMachineFloorID();
    void OpenGoldMachine(int floorID);
    int GetGoldMachineTime() const;

    void m_Update(float speedMul, float dt);
    void RefreshData();
    void RefreshProfit();
    void RefreshMgrCard();
    void ResetAll();
    void Reborn();
    void UnlockAll();
    void MaxCurFactory();
    FloorInfo* GetCenterTimeLockFloor();

    int factoryID;
    double m_coin = 0;
    std::map<int, std::unique_ptr<FloorInfo>> floorDic;
    std::vector<FloorInfo*> floorList;  // table order
    double secondIncome = 0;
    int unlockCount = 0;
    const RefMap* refMap = nullptr;
    int m_factoryStep = 0;
    int m_conveyorSkinID = 0;
    bool goldMachine = false;
    float curGoldMachineTime = 0;
    float curGoldMachineIncomeTime = 0;
    int GoldMachineFloorID = 0;
    int maxFloorLv = 25;
    int factoryModelCount = 3;

private:
    std::string Key(const char* format) const;
    void GoldMachineTick(float dt);
};
