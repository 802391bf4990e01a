#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/core/Singleton.h"
#include "framework/refdata/IAPRewardType.h"
#include "platform/ads/ADType.h"
#include "platform/iap/IAPData.h"

// The shop's product catalogue and the purchase: paid by one rewarded video (or at once in the
// Purchase mode), then granted by one fulfilment switch and the preference store flushed.
class IAPManager : public Singleton<IAPManager> {
public:
    static constexpr const char* Diamond = "Diamond";
    static constexpr const char* NoAds = "NoAds";
    static constexpr const char* NoAdsPlus = "NoAdsPlus";
    static constexpr const char* NoAdsLimit7 = "NoAdsLimit7";
    static constexpr const char* Premium = "Premium";
    static constexpr const char* PremiumPro = "PremiumPro";
    static constexpr const char* SpecialOffer1 = "SpecialOffer1";
    static constexpr const char* MilestoneOffer2 = "MilestoneOffer2";
    static constexpr const char* ManagerCard = "ManagerCard";
    static constexpr const char* AmazingChicken1 = "AmazingChicken1";

    // The build's purchase mode; nothing changes it while the game runs.
    static inline IAPType iapType = IAPType::None;
    static inline std::vector<IAPData> IAPList;
    // The reward type a typed purchase asked for, by product id; kept for the run.
    static inline std::map<std::string, IAPRewardType> lastRewardTypeDic;

    void Init() { InitIAP(); }
    void InitIAP() { InitData(); }
    void AddData(const std::string& id, ProductType type, float cost, IAPRewardType rewardType, int rewardValue,
                 const std::string& iconStr);
    const std::vector<IAPData>& GetIAPList() const { return IAPList; }
    static const IAPData* GetTypeData(IAPRewardType type);
    static const IAPData* GetIAPData(const std::string& productID);

    // The callback gets true once paid, before the grant; a video not completed calls nothing.
    static void Purchase(const std::string& productID, std::function<void(bool)> _callback);
    static void Purchase(const std::string& productID, IAPRewardType type, std::function<void(bool)> _callback);
    static void PurchaseSuccess(const std::string& productID);
    static void OnPurchaseRewardUserEvent(const IAPData& data);
    static void OnPurchaseSuccessEvent(const std::string& obj);
    static void RemoveAD(RemoveADType type);
    static void RestorePurchase();

    void CheckInit() {}
    void CheckIAPInit() {}
    void InitEvent() {}
    void OnPurchaseStateChangeEvent() {}
    // Store notices; no store is asked in this game, so nothing calls them.
    void OnPurchaseInitSuccess();
    void OnPurchaseInitFail(int count, const std::string& error);
    void OnPurchaseFailedEvent(const std::string& obj);
    void OnPurchasePendingEvent(const std::string& obj);
    void OnPurchaseRestoreResultEvent(const std::string& obj, bool success);

private:
    void InitData();
    static IAPRewardType RewardTypeOf(const IAPData& data);
    static void Grant(IAPRewardType type, const IAPData& data);
};
