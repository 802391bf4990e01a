/*
 * Sets up shop tests with a small catalogue, a preference store that counts flushes and a tip
 * object that records keys. SetUp installs these and loads the tables, but the game runs only
 * after Start(), so a test can still change tables, clock or saved values before that. Watch()
 * subscribes to a message type, Count() tallies what arrived, and TearDown() cancels the
 * subscriptions.
 */
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/store/MemoryPrefStore.h"
#include "framework/bus/Send.h"
#include "framework/refdata/RefDataMgr.h"
#include "framework/refdata/RefShop.h"
#include "framework/refdata/RefShopPackage.h"
#include "live/shop/ShopMgr.h"
#include "platform/ads/GameTip.h"
#include "platform/ads/TavoAdMgr.h"
#include "platform/iap/IAPManager.h"
#include "../economy/EconomyFixture.h"

// Counts the explicit saves.
class FlushCountingStore : public eng::MemoryPrefStore {
public:
    void Flush() override {
        ++flushes;
        MemoryPrefStore::Flush();
    }
    int flushes = 0;
};

class ToastRecorder : public GameTip {
public:
    void ShowTip(const std::string& key) override { shown.push_back(key); }
    // The first argument is dropped, so tips from both calls end up in one list in the order they
    // were raised.
    void ShowTipWithWindow(const std::string&, const std::string& key) override { shown.push_back(key); }
    std::vector<std::string> shown;
};

// The small economy plus shop items, one special-offer row per reward type and the two
// milestone rows; the purchase mode as the test sets it; bus messages recorded on request.
class ShopFixture : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        auto store = std::make_unique<FlushCountingStore>();
        // The raw pointer is taken before the store is moved into the runtime, which owns it from
        // then on. The fixture only looks at it.
        prefs = store.get();
        runtime->SetStore(std::move(store));
        auto tip = std::make_shared<ToastRecorder>();
        toasts = tip.get();
        runtime->Set<GameTip>(tip);
        // Both members are static and would carry over between tests, so they are cleared here and
        // again in TearDown.
        IAPManager::iapType = IAPType::None;
        IAPManager::lastRewardTypeDic.clear();
        LoadShopTables();
    }
    void TearDown() override {
        // The recorders capture this fixture, so they have to leave the bus before it is
        // destroyed.
        for (SendType type : watched) Send::UnregisterMsg(type, Recorder(type));
        IAPManager::iapType = IAPType::None;
        IAPManager::lastRewardTypeDic.clear();
        EconomyFixture::TearDown();
    }

public:

    // The text is the whole package table, so a test that adds a row passes kPackages with the new
    // row appended.
    static void LoadShopTables(const std::string& packages = kPackages) {
        auto& data = RefDataMgr::Instance();
        data.LoadTableText<RefShop>(Table("ItemId\tUnLockType\tItemType\tParam\tValue\tDesc",
                                          "1\tDiamond\tTimeWarp\t20\t3600\t1 Hour\n"
                                          "11\tDiamond\tBoost\t10\t1\tx2 for 1 hour\n"
                                          "12\tGold\tBoost\t100\t1\tgold boost\n"
                                          "21\tDiamond\tResearchCoin\t20\t100\t100\n"));
        data.LoadTableText<RefShopPackage>(Table(kPackageColumns, packages));
    }
    // Starts the game and opens play; the catalogue is built as the main state does.
    void Start() {
        StartGame();
        IAPManager::Instance().Init();
        TavoAdMgr::Instance().Init();
    }

    void Watch(SendType type) {
        watched.push_back(type);
        Send::RegisterMsg(type, Recorder(type));
    }
    int Count(SendType type) const {
        int n = 0;
        for (const auto& m : messages) n += m.first == type ? 1 : 0;
        return n;
    }
    BroadcastCallBack Recorder(SendType type) {
        // Lambdas cannot be compared, so the callback also carries the fixture pointer and the
        // address of this static. Both are the same on every call, which lets TearDown build a new
        // callback that matches the one registered in Watch.
        static const char key = 0;
        return BroadcastCallBack(this, &key, [this, type](const Payload& p) { messages.push_back({type, p}); });
    }

    static ShopMgr& Shop() { return ShopMgr::Instance(); }
    ShopPackageInfo& Special() { return Shop().GetPackageInfo(ShopPackageType::SpecialOffer); }

    static constexpr const char* kPackageColumns =
        "Index\tName\tPackageType\tIAPType\tFactory\tRewardID\tManagerCard\tChest\tDiamond\tSeasonExp\tResearchCoin\t"
        "FreeSpin\tAutoCollect\tSpeedUp";
    // The fifth column ties a milestone to its factory: row 11 to factory 2 and row 12 to factory
    // 3. Row 1 is the only special offer, so the daily draw has no choice until a test appends
    // another.
    static inline const std::string kPackages =
        "1\tSpecial\tSpecialOffer\tSpecialOffer1\t0\t0\t0\t0\t100\t0\t0\t0\t0\t0\n"
        "11\tMilestone\tMilestoneOffer\tMilestoneOffer2\t2\t0\t0\t0\t200\t0\t0\t0\t0\t0\n"
        "12\tMilestone\tMilestoneOffer\tMilestoneOffer3\t3\t0\t0\t3\t300\t0\t0\t0\t0\t0\n";

    FlushCountingStore* prefs = nullptr;
    ToastRecorder* toasts = nullptr;
    std::vector<SendType> watched;
    std::vector<std::pair<SendType, Payload>> messages;
};
