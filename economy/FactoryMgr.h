#pragma once
#include <chrono>
#include <map>
#include <memory>
#include <vector>

#include "economy/FactoryInfo.h"
#include "economy/FactorySkinInfo.h"
#include "economy/FlyRewardType.h"
#include "framework/bus/Send.h"
#include "framework/core/Singleton.h"
#include "framework/refdata/RefMap.h"

class RefFloor;

// Every factory of every world, the current factory, the total income, the production
// tick, auto-collect, the speed boost, the conveyor-skin offer and the world level.
class FactoryMgr : public Singleton<FactoryMgr> {
public:
    static constexpr int floorStepList[5] = {1, 5, 10, 15, 25};
    static constexpr int maxFloorCount = 10;
    static constexpr int accStepCount = 12;
    static constexpr float maxCollectTime = 600;
    static constexpr float maxBoostTime = 300;
    static constexpr int boostMul = 3;
    static constexpr int newBalanceMul = 3;
    static constexpr int stepFactory = 4;
    static constexpr int stepMul = 40;
    static constexpr int maxFactoryUpgradeStep = 5;
    static constexpr int maxSkinCount = 5;
    static constexpr float maxGoldMachineTime = 180;
    static constexpr float goldMachineIncomeMul = 0.1f;
    static constexpr float maxSkinSaveTime = 180;
    static constexpr float offsetCollectTime = 1;

    void Init();
    void InitData();
    void InitDic();
    void RestoreNewVersion();
    void InitMsg();
    void ClearMsg();
    void Clear() { ClearMsg(); }
    void ResetAll();
    void Reborn();
    void SaveData();
    void m_Update();

    FactoryInfo* GetInfo(int _factoryID);
    FloorInfo* GetFloorInfo(int _floorID);
    int GetNextID(int _curFactoryID, bool right);
    static int GetStepLv(int lv, int& preLv, int& nextLv);
    static int GetWorldID(int factoryID);
    FactoryInfo* GetTypeFactoryInfo(AnimalType type);
    int GetProductTypeCount(AnimalType type);
    bool IsUnlockCount(int floorID);

    // Income: the total counts only factories whose first floor is built.
    void CheckSecondIncome();
    void SumFactoryIncome(FactoryInfo& factory);
    void SumTotalIncome();
    // Re-sums now when a batched refresh left the income stale.
    void FlushIncome();
    void CheckUnlockFloorCount();
    void AddUnlockCount() { ++curUnlockFloorCount; }

    void RefreshProfit();
    void RefreshMgrCard();
    void RefreshData();
    void UnlockAll();
    void CheckAllComplete();
    void WorldLvUp();
    void SetFloorAimal(AnimalType type, int floorID, int animalID);

    FactorySkinInfo* GetSkinInfo(int index);
    FactorySkinInfo* GetCurSkinInfo();
    void CheckNextCanUnlockSkin();
    void ShowConveyorSkin();
    void UnlockSkin(FactorySkinInfo* skinInfo);
    std::chrono::seconds GetSkinSaveTime() const;

    int GetTime(FlyRewardType type);
    void TotalCollect();
    void OpenAutoCollect(const Payload& payload);
    void OpenBoost(const Payload& payload);
    void OpenGoldMachine(const Payload& payload);
    float AutoCollectDuration() const;
    float BoostDuration() const;

    // Prices (shared by floors, factory steps and world prices).
    static float GetGrindRate(const RefFloor* row);
    static double GetFloorUnlockCost(const RefFloor* row, const RefFloor* previous, int step);
    static double GetFloorUpgradeCost(const RefFloor* row, int step);

    int CurFactoryID() const { return m_curFactoryID; }
    void SetCurFactoryID(int id);
    bool NextWorldTip() const { return m_nextWorldTip; }
    void SetNextWorldTip(bool value);
    int WorldLv() const { return m_worldLv; }
    void SetWorldLv(int value);
    int CanUnlockSkinID() const { return m_canUnlockSkinID; }
    void SetCanUnlockSkinID(int value);
    bool GoldMachineGuide() const { return m_goldMachineGuide; }
    void SetGoldMachineGuide(bool value);

    std::map<int, std::unique_ptr<FactoryInfo>> factoryDic;
    std::vector<FactoryInfo*> factoryList;  // order in which the floor table names them
    int m_curFactoryID = 1;
    double secondIncome = 0;
    int curUnlockFloorCount = 0;
    bool version_restore = false;
    bool m_nextWorldTip = false;
    int m_worldLv = 0;
    int m_canUnlockSkinID = 0;
    std::vector<std::unique_ptr<FactorySkinInfo>> skinInfoList;
    int curSaveSkinID = 0;
    float curSkinSaveTime = 0;
    bool m_goldMachineGuide = false;

    bool autoCollect = false;
    float collectTime = 0;
    float lastCollectTime = 0;
    float autoCollectGrant = 0;  // seconds granted by the payload; 0 = the standard period
    bool boostOpen = false;
    float boostTime = 0;
    float boostGrant = 0;
    float extraAutoTime = 0;
    float extraBoostTime = 0;

    // Floors by ID up to the table's highest: answers GetFloorInfo without a lookup.
    std::vector<FloorInfo*> floorIndex;

    int incomeBatchDepth = 0;
    bool incomeDirty = false;

private:
    // The floor of an ID as the floor table places it, found through the table and both maps.
    FloorInfo* FindFloorInfo(int floorID);
    // Fills floorIndex once the floors are made.
    void IndexFloors();
    void OnOfflineTimeGain(const Payload& payload);
    void OnCEOUpgrade(const Payload& payload);
    void OnRefreshProfit(const Payload& payload);
    void OnRefreshMgrCard(const Payload& payload);
    void OnWorldChange(const Payload& payload);
    void AutoCollectTick(float dt);
    void BoostTick(float dt);
    void SkinOfferTick(float dt);
};

// Defers the manager's income re-sum while many floors refresh; re-sums once at the end.
class IncomeBatch {
public:
    IncomeBatch() { ++FactoryMgr::Instance().incomeBatchDepth; }
    ~IncomeBatch() {
        FactoryMgr& mgr = FactoryMgr::Instance();
        if (--mgr.incomeBatchDepth == 0) mgr.FlushIncome();
    }
    IncomeBatch(const IncomeBatch&) = delete;
    IncomeBatch& operator=(const IncomeBatch&) = delete;
};
