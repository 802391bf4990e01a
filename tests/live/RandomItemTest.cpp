#include <gtest/gtest.h>

#include "economy/CurrencyMgr.h"
#include "economy/scene/RandomItemProxy.h"
#include "framework/startup/BattleMgr.h"
#include "LiveFixture.h"

namespace {

class RandomItemTest : public LiveFixture {
protected:
    void SetUp() override {
        LiveFixture::SetUp();
        Watch(SendType::SpawnRandomItem);
        Watch(SendType::ShowFlyCoin);
    }
    // An item on the belt, as the factory view makes one.
    RandomItemProxy* PutItem() {
        auto* proxy = eng::GameObject::Create("RandomItem_1")->AddComponent<RandomItemProxy>();
        proxy->Init(nullptr, glm::vec3(0.0f));
        Items().randomItem = proxy;
        return proxy;
    }
};

// The item needs the feature gate (factory 1 stepped up or its eighth floor built), a built
// floor and play; meanwhile the count stands.
TEST_F(RandomItemTest, TheTimerNeedsAFloorPlayAndTheFeatureGate) {
    Build(3);
    EXPECT_EQ(SecondsUntil(SendType::SpawnRandomItem, 300), -1);  // gate shut
    Factory(1).m_factoryStep = 1;
    Factory(1).unlockCount = 0;
    EXPECT_EQ(SecondsUntil(SendType::SpawnRandomItem, 300), -1);  // no floor
    Factory(1).unlockCount = 1;
    EXPECT_DOUBLE_EQ(SecondsUntil(SendType::SpawnRandomItem, 80), -1);
    BattleMgr::Instance().state = BattleState::MergeGame;
    EXPECT_EQ(SecondsUntil(SendType::SpawnRandomItem, 300), -1);  // a side game
    BattleMgr::Instance().state = BattleState::Game;
    EXPECT_DOUBLE_EQ(SecondsUntil(SendType::SpawnRandomItem, 300), 40);
    EXPECT_EQ(SecondsUntil(SendType::SpawnRandomItem, 300), -1);  // one item at a time
}

TEST_F(RandomItemTest, TheEighthFloorOpensTheGate) {
    Build(8);
    EXPECT_DOUBLE_EQ(SecondsUntil(SendType::SpawnRandomItem, 300), 120);
}

// A tap pays five seconds of the total income with ten flying coins; the next item comes
// 120 s later. An item lost at the belt's end makes the next one due in 20 s.
TEST_F(RandomItemTest, ATapPaysFiveSecondsOfIncomeAndALostItemComesBackSooner) {
    Build(8);
    ASSERT_GT(SecondsUntil(SendType::SpawnRandomItem, 130), 0);
    FactoryMgr::Instance().secondIncome = 240;
    double before = CurrencyMgr::Instance().Gold();
    PutItem();
    Items().ClearRandomItem();
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold() - before, 1200);
    ASSERT_EQ(Sent(SendType::ShowFlyCoin), 1);
    EXPECT_EQ(std::any_cast<int>(messages.back().second[2]), 10);
    EXPECT_EQ(Items().randomItem, nullptr);
    EXPECT_DOUBLE_EQ(SecondsUntil(SendType::SpawnRandomItem, 300), 120);

    PutItem()->Recycle();
    EXPECT_DOUBLE_EQ(SecondsUntil(SendType::SpawnRandomItem, 300), 20);
    before = CurrencyMgr::Instance().Gold();
    Items().ClearRandomItem();  // none on the belt
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold(), before);
}

}  // namespace
