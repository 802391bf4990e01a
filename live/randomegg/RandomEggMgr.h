#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framework/bus/BroadcastCallBack.h"
#include "framework/core/Singleton.h"
#include "framework/refdata/AnimalType.h"
#include "live/randomegg/RandomEggRare.h"

class FactoryInfo;
class FinishedProductView;
class ProductView;

// The rainbow egg: its spawn timer by the current factory's floor count, the daily free
// acceptances, the first-egg guide, the rarity roll and the weighted variant pools.
class RandomEggMgr : public Singleton<RandomEggMgr> {
public:
    static constexpr int limitRandomEggFloor = 3;
    static constexpr int freeCountPerDay = 2;
    static constexpr float minCardProb = 0.0625f;
    static constexpr const char* LAST_GAME_TIME_KEY = "LastGameTime";
    static constexpr const char* FREE_COUNT_KEY = "RandomEggFreeCount";
    static constexpr const char* GUIDE_KEY = "RandomEggGuide";

    using Pools = std::map<AnimalType, std::map<RandomEggRare, std::vector<int>>>;

    RandomEggMgr();
    ~RandomEggMgr() override;

    void Init();
    void m_Update();
    // The daily refill of the free acceptances.
    void CheckOfflineTime();
    // The player tapped the egg: draw floor, rarity and variant and open the reveal.
    void ClearRandomEgg();
    // Ends the egg's turn; 0 stands for the interval by floor count.
    void ResetRandomEggTime(float maxTime);
    float GetMaxRandomEggTimeWithFloorCount() const;
    RandomEggRare GetRare() const;
    int GetProductID(AnimalType type, RandomEggRare rare, int oldCard) const;
    float GetProfit(RandomEggRare rare) const;
    RandomEggRare GetRareWithID(AnimalType type, int cardID) const;
    // Halves the variant's draw weight, down to minCardProb.
    void SetProductProb(AnimalType type, RandomEggRare rare, int product);
    float GetCardProb(AnimalType type, int cardID) const;
    // The special pools join the draw once factory 1 has progressed.
    bool SpecialPoolsOpen() const;

    const std::string& LastGameTime() const { return m_lastGameTime; }
    void SetLastGameTime(const std::string& value);
    int FreeCount() const { return m_freeCount; }
    void SetFreeCount(int value);
    bool RandomEggGuideComplete() const { return m_randomEggGuide; }
    void SetRandomEggGuideComplete(bool value);

    bool inShowRandomEgg = false;
    float curRandomEggTime = 0;
    float maxRandomEggTime = 120;
    ProductView* randomEgg = nullptr;
    FinishedProductView* randomEggFinish = nullptr;
    FactoryInfo* curFactory = nullptr;
    std::vector<std::pair<RandomEggRare, float>> probDic;
    std::map<RandomEggRare, float> profitDic;
    Pools animalCardDic;
    Pools specialCardDic;

private:
    void OnFactoryChange(const Payload&);
    void RemoveEggFromScene();
    static std::string CardProbKey(AnimalType type, int cardID);

    std::string m_lastGameTime;
    int m_freeCount = freeCountPerDay;
    bool m_randomEggGuide = false;
    bool subscribed_ = false;
};
