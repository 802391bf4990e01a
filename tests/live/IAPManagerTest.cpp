/*
 * Buys products through IAPManager::Purchase and checks what reaches the wallet, season, shop, ad
 * and save managers. SetUp starts the game and watches two message types; the tests then read the
 * recorded messages, the flush counter and the log to see the side effects. The manager singletons
 * hold the results, so purchases within one test build on each other and their order matters. The
 * remaining tests cover refusal, offers bought by type or by id alone, the precedence of the two
 * ad removals, callback timing and the purchase modes.
 */
#include <gtest/gtest.h>

#include <functional>

#include "economy/UpgradeMgr.h"
#include "economy/CurrencyMgr.h"
#include "engine/core/Log.h"
#include "framework/save/LocalSave.h"
#include "framework/bus/PayloadRead.h"
#include "live/notads/NotAdsMgr.h"
#include "live/season/SeasonMgr.h"
#include "live/spin/SpinMgr.h"
#include "live/tip/TipMgr.h"
#include "ShopFixture.h"

namespace {

class IAPManagerTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        Start();
        Watch(SendType::PurchaseSuccess);
        Watch(SendType::RemoveAd);
    }

public:
    // Public because the check lambdas receive an IAPManagerTest&: a test body lives in a derived
    // class, which may not reach a protected member through a reference to its base.
    double Diamonds() const { return CurrencyMgr::Instance().Diamond(); }
};

// Every product of the shipped catalogue: what it grants and where, the success message, one flush.
TEST_F(IAPManagerTest, EveryProductReachesItsOwnerAndFlushesOnce) {
    // An empty before means no preparation. The check gets the wallet as it stood just before the
    // purchase, so it can test a difference instead of a total.
    struct Case {
        const char* id;
        std::function<void()> before;
        std::function<void(IAPManagerTest&, eng::LogCapture&, double diamondsBefore)> check;
    };
    // Builds the check for a plain diamond pack. The amount is captured by value because the inner
    // lambda outlives this call. The cast to int matters for the log text: to_string on the double
    // would give "200.000000" and match no line.
    auto diamonds = [](double n) {
        return [n](IAPManagerTest& t, eng::LogCapture& log, double before) {
            EXPECT_DOUBLE_EQ(t.Diamonds() - before, n);
            EXPECT_EQ(log.Count("Try Add Diamond " + std::to_string(static_cast<int>(n))), 1);
        };
    };
    // The cases share one running game, so their order is part of the test. "premium" expects
    // level 0 and must precede "premiumpro", which ends at 15; "noads7" expects no removal type
    // and must precede "noads"; "noads" expects Inter and must precede "noadsplus".
    const Case cases[] = {
        {"iap1", {}, diamonds(200)},
        {"iap2", {}, diamonds(550)},
        {"iap3", {}, diamonds(1150)},
        {"iap4", {}, diamonds(2400)},
        {"iap5", {}, diamonds(6000)},
        {"iap6", {}, diamonds(13000)},
        {"premium", {},
         [](IAPManagerTest&, eng::LogCapture&, double) {
             EXPECT_TRUE(SeasonMgr::Instance().IsPremium());
             EXPECT_EQ(SeasonMgr::Instance().Lv(), 0);
         }},
        {"premiumpro", {}, [](IAPManagerTest&, eng::LogCapture&, double) { EXPECT_EQ(SeasonMgr::Instance().Lv(), 15); }},
        {"specialoffer", {},
         [](IAPManagerTest& t, eng::LogCapture&, double before) {
             EXPECT_DOUBLE_EQ(t.Diamonds() - before, 100);
             EXPECT_EQ(t.Special().PackageID(), 0);
         }},
        {"milestoneoffer", [] { ShopMgr::Instance().AddMilestoneOffer(2); },
         [](IAPManagerTest& t, eng::LogCapture&, double before) {
             EXPECT_DOUBLE_EQ(t.Diamonds() - before, 200);
             EXPECT_EQ(t.Shop().GetMilestoneOffer(2)->PackageID(), 0);
         }},
        // The mystery offer is taken for free: its bonus is paid and it cools down.
        {"iapmanager", {},
         [](IAPManagerTest& t, eng::LogCapture&, double before) {
             EXPECT_DOUBLE_EQ(t.Diamonds() - before, 100);
             EXPECT_EQ(TipMgr::Instance().GetManagerTip(TipManagerType::Mystery)->State(), TipManagerState::CoolDown);
         }},
        {"noads7", {},
         [](IAPManagerTest& t, eng::LogCapture&, double) {
             // Ads can be skipped while the removal type stays None, so this product works through
             // NotAdsMgr alone. The RemoveAd message is still sent once.
             EXPECT_TRUE(NotAdsMgr::Instance().CanSkipAD());
             EXPECT_EQ(TavoAdMgr::Instance().removeADType, RemoveADType::None);
             EXPECT_EQ(t.Count(SendType::RemoveAd), 1);
         }},
        {"noads", {},
         [](IAPManagerTest& t, eng::LogCapture& log, double) {
             EXPECT_EQ(TavoAdMgr::Instance().removeADType, RemoveADType::Inter);
             // The removal must reach the save as well as the manager's field, or it would not
             // outlast the session.
             EXPECT_EQ(LocalSave::GetInt("REMOVE_AD_KEY", 0), 1);
             EXPECT_TRUE(log.Contains("Try Remove AD"));
             EXPECT_EQ(t.Count(SendType::RemoveAd), 1);
         }},
        {"noadsplus", {},
         [](IAPManagerTest& t, eng::LogCapture& log, double before) {
             EXPECT_EQ(TavoAdMgr::Instance().removeADType, RemoveADType::Plus);
             EXPECT_DOUBLE_EQ(t.Diamonds() - before, 200);
             EXPECT_EQ(SpinMgr::Instance().FreeCount(), 1);
             // Research coins and season exp are compared as totals, not differences. That holds
             // only while no earlier case grants either; "premiumpro" raises the level without
             // adding to the total exp.
             EXPECT_DOUBLE_EQ(UpgradeMgr::Instance().ResearchCoin(), 200);
             EXPECT_EQ(SeasonMgr::Instance().TotalExp(), 15);
         }},
    };
    // Ties the table to the catalogue: 14 cases for 14 products. A product added to the catalogue
    // stops the test here until it has a case and this count is raised.
    ASSERT_EQ(IAPManager::IAPList.size(), 14u);  // the skins are not sold in the shipped mode
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Calling an empty std::function throws, hence the test. Preparation runs before the
        // messages are cleared and the counters read, so nothing it causes is charged to the
        // purchase.
        if (c.before) c.before();
        messages.clear();
        eng::LogCapture log;
        double before = Diamonds();
        int flushes = prefs->flushes;
        bool called = false;
        // The flag takes the callback's own result, so a callback that reports failure fails the
        // case just like one that never runs.
        IAPManager::Purchase(c.id, [&called](bool ok) { called = ok; });
        EXPECT_TRUE(called);
        c.check(*this, log, before);
        EXPECT_EQ(prefs->flushes - flushes, 1);
        // An assertion, not an expectation, because the next check indexes the message list and
        // needs an entry there.
        ASSERT_EQ(Count(SendType::PurchaseSuccess), 1);
        // An ad product also records a RemoveAd message, so with two entries PurchaseSuccess may
        // stand at either end. The product id is the first payload value.
        EXPECT_EQ(PayloadValue<std::string>(messages.back().first == SendType::PurchaseSuccess ? messages.back().second
                                                                                              : messages.front().second,
                                            0, "PurchaseSuccess"),
                  c.id);
    }
}

TEST_F(IAPManagerTest, AnIdMissingFromTheCatalogueIsRefusedBeforeAnyVideo) {
    eng::LogCapture log;
    bool called = false;
    double before = Diamonds();
    // This id does exist in the other purchase modes, as the mode test shows; the second id exists
    // in none. Both overloads of Purchase must refuse. The callbacks set the flag whatever they
    // are told, so even a call reporting failure would be caught.
    IAPManager::Purchase("amazinganimal", [&called](bool) { called = true; });
    IAPManager::Purchase("nosuch", IAPRewardType::Diamond, [&called](bool) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_EQ(Count(SendType::PurchaseSuccess), 0);
    EXPECT_EQ(prefs->flushes, 0);
    EXPECT_DOUBLE_EQ(Diamonds(), before);
    EXPECT_EQ(log.Count("Purchase refused: no product"), 2);
    EXPECT_EQ(LocalSave::GetInt("FloorRewardADCount", 0), 0);  // no video was asked for
}

TEST_F(IAPManagerTest, ATypedPurchaseKeepsPayingItsTypeAndACancelledVideoPaysNothing) {
    Shop().AddMilestoneOffer(3);
    IAPManager::Purchase("milestoneoffer", IAPRewardType::MilestoneOffer3, nullptr);
    EXPECT_DOUBLE_EQ(Diamonds(), 300);
    // A purchase takes the offer down, so it is put up again. The second purchase gives no reward
    // type, yet must pay milestone 3: 300 and 300 make 600.
    Shop().AddMilestoneOffer(3);
    IAPManager::Purchase("milestoneoffer", nullptr);
    EXPECT_DOUBLE_EQ(Diamonds(), 600);
    // Milestone 2 was never on offer: nothing of it is paid by either purchase.
    EXPECT_EQ(Shop().GetMilestoneOffer(2)->PackageID(), 0);
}

TEST_F(IAPManagerTest, PlusAfterInterReplacesItInterAfterPlusLeavesPlus) {
    IAPManager::Purchase("noads", nullptr);
    IAPManager::Purchase("noadsplus", nullptr);
    EXPECT_EQ(TavoAdMgr::Instance().removeADType, RemoveADType::Plus);
    // Buying the lesser removal afterwards must not downgrade the stored type.
    IAPManager::Purchase("noads", nullptr);
    EXPECT_EQ(TavoAdMgr::Instance().removeADType, RemoveADType::Plus);
}

TEST_F(IAPManagerTest, TheCallbackRunsBeforeTheGrant) {
    // Starts at a value the wallet cannot show here, so a callback that never ran is not mistaken
    // for one that saw 0 diamonds.
    double seen = -1;
    IAPManager::Purchase("iap1", [&seen, this](bool) { seen = Diamonds(); });
    EXPECT_DOUBLE_EQ(seen, 0);
    EXPECT_DOUBLE_EQ(Diamonds(), 200);
}

// The mode gates: only the shipped mode hides the offer groups and the skin product.
TEST_F(IAPManagerTest, ModeGatesFollowThePurchaseMode) {
    for (IAPType mode : {IAPType::None, IAPType::Video, IAPType::Purchase}) {
        IAPManager::iapType = mode;
        // Init runs again after each change of mode because the catalogue depends on it: 14
        // products with None, 15 with the skin product in the other two.
        IAPManager::Instance().Init();
        bool on = mode != IAPType::None;
        EXPECT_EQ(ShopMgr::IsIAPEnable(), on) << EnumName(mode);
        EXPECT_EQ(ShopMgr::IsIAPAnimalEnable(), on);
        EXPECT_EQ(ShopMgr::IsSpecialOfferEnable(), on);
        EXPECT_EQ(ShopMgr::IsMilestoneEnable(), on);
        EXPECT_EQ(IAPManager::GetIAPData("amazinganimal") != nullptr, on);
        EXPECT_EQ(IAPManager::IAPList.size(), on ? 15u : 14u);
    }
    EXPECT_EQ(IAPManager::GetIAPData("iap1")->desc, "$1.99");
}

}  // namespace
