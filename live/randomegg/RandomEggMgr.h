#pragma once
#include <map>
#include <vector>

#include "framework/core/Singleton.h"
#include "framework/refdata/AnimalType.h"

// Placeholder until its feature lands: the operations the start-up spine calls, and the
// chicken pools of the random egg (rarity 0..3 = Common, Rare, Epic, Legendary).
class RandomEggMgr : public Singleton<RandomEggMgr> {
public:
    using CardPools = std::map<AnimalType, std::map<int, std::vector<int>>>;

    void Init() {}
    void m_Update() {}
    void CheckOfflineTime() {}

    CardPools animalCardDic{{AnimalType::Chicken,
                             {{0, {12, 13, 14, 15, 19, 24}},
                              {1, {17, 18, 26, 21, 29, 20}},
                              {2, {16, 25, 28, 23, 30}},
                              {3, {22, 11}}}}};
    CardPools specialCardDic{{AnimalType::Chicken, {{1, {31, 32, 33}}, {2, {34, 35, 36}}, {3, {32, 37, 38, 39}}}}};
};
