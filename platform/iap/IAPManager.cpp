/*
 * Holds the product catalogue and turns a paid product id into its reward. Purchase checks the id,
 * takes payment by the wait window or a rewarded video, and hands over to PurchaseSuccess, which
 * grants, saves and then broadcasts. The reward comes from the type a typed purchase remembered
 * for that id, else from the catalogue entry. The catalogue and the remembered types are static
 * and shared, so InitData has to run before a purchase can find its product.
 */
#include "platform/iap/IAPManager.h"

#include "economy/CurrencyMgr.h"
#include "economy/ManagerCardMgr.h"
#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "framework/bus/Send.h"
#include "framework/save/LocalSave.h"
#include "live/notads/NotAdsMgr.h"
#include "live/season/SeasonMgr.h"
#include "live/shop/ShopMgr.h"
#include "live/tip/TipMgr.h"
#include "platform/ads/TavoAdMgr.h"
#include "platform/iap/IAPWaitWindow.h"

using eng::Log;

void IAPManager::InitData() {
    // Clearing first lets the catalogue be built again without duplicate ids. It also invalidates
    // pointers handed out earlier by GetTypeData and GetIAPData, which point into this vector.
    IAPList.clear();
    AddData("iap1", ProductType::Consumable, 1.99f, IAPRewardType::Diamond, 200, "diamond_13");
    AddData("iap2", ProductType::Consumable, 4.99f, IAPRewardType::Diamond, 550, "diamond_14");
    AddData("iap3", ProductType::Consumable, 9.99f, IAPRewardType::Diamond, 1150, "diamond_15");
    AddData("iap4", ProductType::Consumable, 19.99f, IAPRewardType::Diamond, 2400, "diamond_16");
    AddData("iap5", ProductType::Consumable, 49.99f, IAPRewardType::Diamond, 6000, "diamond_17");
    AddData("iap6", ProductType::Consumable, 99.99f, IAPRewardType::Diamond, 13000, "diamond_18");
    AddData("noads", ProductType::NonConsumable, 4.99f, IAPRewardType::NoAds, 1, "ads06");
    AddData("noadsplus", ProductType::NonConsumable, 9.99f, IAPRewardType::NoAdsPlus, 1, "ads06");
    AddData("noads7", ProductType::Consumable, 4.99f, IAPRewardType::NoAdsLimit7, 1, "ads06");
    AddData("premium", ProductType::Consumable, 6.99f, IAPRewardType::Premium, 1, "ads06");
    AddData("premiumpro", ProductType::Consumable, 7.99f, IAPRewardType::PremiumPro, 1, "ads06");
    AddData("specialoffer", ProductType::Consumable, 3.99f, IAPRewardType::SpecialOffer1, 1, "ads06");
    AddData("milestoneoffer", ProductType::Consumable, 0.99f, IAPRewardType::MilestoneOffer2, 1, "ads06");
    // The two conditional products are decided when the catalogue is built. While one is left out,
    // Purchase refuses its id as unknown, and a feature enabled later needs another InitData for
    // its product to appear.
    if (ManagerCardMgr::IsEnable())
        AddData("iapmanager", ProductType::Consumable, 1.99f, IAPRewardType::ManagerCard, 1, "ads06");
    if (ShopMgr::IsIAPAnimalEnable())
        AddData("amazinganimal", ProductType::Consumable, 0.99f, IAPRewardType::AmazingChicken1, 1, "ads06");
}

void IAPManager::AddData(const std::string& id, ProductType type, float cost, IAPRewardType rewardType,
                         int rewardValue, const std::string& iconStr) {
    std::string price = "$" + eng::culture::FormatFloat(cost);
    // The reward type is stored as its member name; GetTypeData compares that name and
    // RewardTypeOf parses it back. A cost of 1.99 gives the price text "$1.99".
    IAPList.push_back({id, type, cost, price, EnumName(rewardType), rewardValue, iconStr});
}

// Matches the type in the catalogue, not one remembered from a typed purchase, and returns the
// first hit. MilestoneOffer3 therefore gives null, since "milestoneoffer" is listed under
// MilestoneOffer2.
const IAPData* IAPManager::GetTypeData(IAPRewardType type) {
    const std::string name = EnumName(type);
    for (const IAPData& data : IAPList) {
        if (data.rewardType == name) return &data;
    }
    return nullptr;
}

const IAPData* IAPManager::GetIAPData(const std::string& productID) {
    for (const IAPData& data : IAPList) {
        if (data.id == productID) return &data;
    }
    return nullptr;
}

void IAPManager::Purchase(const std::string& productID, std::function<void(bool)> _callback) {
    // An id the catalogue lacks would be paid for and grant nothing: refused before any video.
    if (!GetIAPData(productID)) {
        Log::Error("Purchase refused: no product \"" + productID + "\" in the catalogue");
        return;
    }
    if (iapType == IAPType::Purchase) {
        // The window opens before the grant because it shows its result from the PurchaseSuccess
        // message sent by the next call. Here the callback belongs to the window, which runs it
        // when the player closes it.
        IAPWaitWindow::ShowWindow(std::move(_callback));
        PurchaseSuccess(productID);
        return;
    }
    // The lambda owns its copies of the id and the callback, as the video can end long after this
    // call has returned. The product is looked up again by id then, so no pointer into the
    // catalogue is held across the video.
    TavoAdMgr::Instance().ShowRewardAD(ADType::None, [productID, callback = std::move(_callback)] {
        if (callback) callback(true);
        PurchaseSuccess(productID);
    });
}

void IAPManager::Purchase(const std::string& productID, IAPRewardType type, std::function<void(bool)> _callback) {
    // The type has to be stored before the call below, because in the Purchase mode the grant
    // happens inside it.
    lastRewardTypeDic[productID] = type;
    Purchase(productID, std::move(_callback));
}

void IAPManager::PurchaseSuccess(const std::string& productID) {
    const IAPData* data = GetIAPData(productID);
    if (!data) {
        Log::Error("PurchaseSuccess ignored: no product \"" + productID + "\" in the catalogue");
        return;
    }
    // Granting and saving come before the broadcast, so listeners to PurchaseSuccess already see
    // the reward in place.
    OnPurchaseRewardUserEvent(*data);
    OnPurchaseSuccessEvent(productID);
}

// A remembered type other than Null beats the catalogue. "milestoneoffer" is listed as
// MilestoneOffer2, but after a typed purchase with MilestoneOffer3 it collects offer 3. A name
// that does not parse ends as Null, which grants nothing.
IAPRewardType IAPManager::RewardTypeOf(const IAPData& data) {
    auto it = lastRewardTypeDic.find(data.id);
    if (it != lastRewardTypeDic.end() && it->second != IAPRewardType::Null) return it->second;
    return EnumParse<IAPRewardType>(data.rewardType).value_or(IAPRewardType::Null);
}

void IAPManager::OnPurchaseRewardUserEvent(const IAPData& data) {
    Grant(RewardTypeOf(data), data);
    LocalSave::SaveData();
}

// Works from the resolved type, which may differ from the name in data; the diamond case alone
// reads data, for its amount. With no default label, a compiler can warn when a new reward type
// lacks a case here.
void IAPManager::Grant(IAPRewardType type, const IAPData& data) {
    switch (type) {
        case IAPRewardType::NoAds: RemoveAD(RemoveADType::Inter); break;
        case IAPRewardType::NoAdsPlus: {
            RemoveAD(RemoveADType::Plus);
            glm::vec3 start = SpecialReward::NormalCanvasPosition();
            for (SpecialReward& reward : NotAdsMgr::Instance().plusRewardList) reward.Collect(start);
            break;
        }
        case IAPRewardType::NoAdsLimit7:
            NotAdsMgr::Instance().SetLimit(7);
            // This case does not go through RemoveAD, so it has to send the message itself for
            // listeners to learn of the change.
            Send::SendMsg(SendType::RemoveAd);
            break;
        case IAPRewardType::Diamond:
            Log::Info("Try Add Diamond " + std::to_string(data.rewardNum));
            CurrencyMgr::Instance().AddDiamond(data.rewardNum);
            break;
        case IAPRewardType::Premium: SeasonMgr::Instance().UnlockPremiun(false); break;
        case IAPRewardType::PremiumPro: SeasonMgr::Instance().UnlockPremiun(true); break;
        case IAPRewardType::ManagerCard:
            if (TipManagerInfo* tip = TipMgr::Instance().GetManagerTip(TipManagerType::Mystery)) tip->GetManager(true);
            break;
        case IAPRewardType::AmazingChicken1:
        case IAPRewardType::AmazingChicken2:
        case IAPRewardType::AmazingChicken3:
        case IAPRewardType::AmazingChicken4:
        case IAPRewardType::AmazingChicken5:
            // One catalogue product, listed as AmazingChicken1, serves these five types; the type
            // given to the typed Purchase picks which animal is unlocked.
            if (AmazingAnimalInfo* animal = ShopMgr::Instance().GetAnimalInfo(type)) animal->Unlock();
            break;
        case IAPRewardType::SpecialOffer1:
        case IAPRewardType::SpecialOffer2:
        case IAPRewardType::SpecialOffer3:
            ShopMgr::Instance().GetPackageInfo(ShopPackageType::SpecialOffer).Collect();
            break;
        case IAPRewardType::MilestoneOffer2:
            if (ShopPackageInfo* offer = ShopMgr::Instance().GetMilestoneOffer(2)) offer->Collect();
            break;
        case IAPRewardType::MilestoneOffer3:
            if (ShopPackageInfo* offer = ShopMgr::Instance().GetMilestoneOffer(3)) offer->Collect();
            break;
        case IAPRewardType::Null: break;
    }
}

void IAPManager::OnPurchaseSuccessEvent(const std::string& obj) { Send::SendMsg(SendType::PurchaseSuccess, {obj}); }

void IAPManager::RemoveAD(RemoveADType type) {
    Log::Info("Try Remove AD");
    TavoAdMgr::Instance().RemoveAds(type);
    Send::SendMsg(SendType::RemoveAd);
}

// A null callback is allowed here, since the window tests it before calling it on close.
void IAPManager::RestorePurchase() { IAPWaitWindow::ShowWindow(nullptr); }

void IAPManager::OnPurchaseInitSuccess() {
    Send::SendMsg(SendType::RefreshPurchView);
    TavoAdMgr::Instance().TrackEvent("IAP_Init_Success");
}

void IAPManager::OnPurchaseInitFail(int count, const std::string& error) {
    // A count of 3 with the error "timeout" is tracked as "IAP_Init_Failed:3:timeout".
    TavoAdMgr::Instance().TrackEvent("IAP_Init_Failed:" + std::to_string(count) + ":" + error);
}

void IAPManager::OnPurchaseFailedEvent(const std::string& obj) { Send::SendMsg(SendType::PurchaseFail, {obj}); }

void IAPManager::OnPurchasePendingEvent(const std::string&) { Send::SendMsg(SendType::PurchasePending); }

void IAPManager::OnPurchaseRestoreResultEvent(const std::string& obj, bool success) {
    // The order matters: the wait window reads the success flag at index 1, after the product
    // text.
    Send::SendMsg(SendType::PurchaseRestoreResult, {obj, success});
}
