#pragma once
#include <map>
#include <memory>
#include <vector>

#include "farm/FarmAIInfo.h"
#include "farm/FarmAnimalInfo.h"
#include "farm/FarmDecorationInfo.h"
#include "framework/refdata/AnimalType.h"
#include "framework/save/TavoDouble.h"

class RefFarmAnimal;

// One farm: its pens, decorations and workers, the saved reward piles at the sale point,
// the farm-task timer and the workers' shared diamond timer.
class FarmInfo {
public:
    explicit FarmInfo(int farmID);

    void InitAnimal(const RefFarmAnimal* row);

    FarmAnimalInfo* GetAnimalInfo(AnimalType type);
    FarmDecorationInfo* GetDecorationInfo(FarmDecorationType type);
    FarmAIInfo* GetAIInfo(int position);
    // True while the requirement is not met.
    bool CheckDecorationLv(FarmDecorationType type, int lv);
    bool CheckAnimalLv(AnimalType type, int lv);
    void AddReward(double cash, double diamond);
    void RefreshTask(bool complete);
    AnimalType GetTaskType();
    bool CanUpgrade();
    int CanUpgradeCount();
    double GetTotalIncome();
    void m_Update();
    void Reborn();
    // A worker's job has ended: it takes the diamond when the timer is full.
    bool TakeDiamond();

    int farmID;
    std::map<AnimalType, std::unique_ptr<FarmAnimalInfo>> animalDic;
    std::vector<FarmAnimalInfo*> animalOrder;  // table order
    std::map<FarmDecorationType, std::unique_ptr<FarmDecorationInfo>> decorationDic;
    int maxAICount = 3;
    std::vector<std::unique_ptr<FarmAIInfo>> aiInfoList;
    TavoDouble rewardCash;
    TavoDouble rewardDiamond;
    bool hasTask = false;
    float curTaskTime = 0;
    float newTaskTime = 300;
    float curDiamondTime = 0;
    float rewardDiamondTime = 120;
};
