/*
 * Shows one shop offer and hides it once the current ad removal covers it. The constructor binds
 * the controls and makes a reward view for each child of the list; Refresh fills in the rest from
 * the purchase record, which OnClick then uses to start the purchase.
 */
#include "live/notads/NoAdsView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/util/Util.h"
#include "live/notads/NotAdsMgr.h"
#include "platform/ads/TavoAdMgr.h"
#include "platform/iap/IAPManager.h"

NoAdsView::NoAdsView(IAPRewardType type, eng::GameObject* offer) : iapType(type), go(offer) {
    txtDesc = Util::GetChildControl<eng::Text>(go, "BG/Bg/txtDesc");
    txtCost = Util::GetChildControl<eng::Text>(go, "BG/btnBuy/txtCount");
    btnBuy = Util::GetChildControl<eng::Button>(go, "BG/btnBuy");
    txtAnd = go ? go->Find("BG/Bg/txtAnd") : nullptr;
    rewardParent = go ? go->Find("BG/Bg/List") : nullptr;
    // The listener captures this, so the view must stay at its address while the button can call
    // it.
    Util::AddListener(btnBuy, [this] { OnClick(); }, true);
    if (txtAnd) txtAnd->SetActive(true);
    if (!rewardParent) return;
    rewardParent->SetActive(true);
    for (int i = 0; i < rewardParent->childCount(); ++i) rewardList.emplace_back(rewardParent->GetChild(i));
}

void NoAdsView::Refresh() {
    // Looked up again on each Refresh until found; before that Refresh changes nothing and a click
    // does nothing.
    if (!iapData) iapData = IAPManager::GetTypeData(iapType);
    if (!iapData) return;
    bool skipping = NotAdsMgr::Instance().CanSkipAD();
    if (iapType == IAPRewardType::NoAdsLimit7) {
        if (txtDesc) txtDesc->gameObject()->SetActive(!skipping);
        if (btnBuy) btnBuy->gameObject()->SetActive(!skipping);
    }
    if (iapType == IAPRewardType::NoAdsPlus) {
        const auto& rewards = NotAdsMgr::Instance().plusRewardList;
        // Cells beyond the rewards get nullptr: with four cells and two rewards, the last two.
        for (size_t i = 0; i < rewardList.size(); ++i) rewardList[i].SetReward(i < rewards.size() ? &rewards[i] : nullptr);
    }
    if (txtCost) txtCost->SetText(iapData->desc);
    RemoveADType removal = TavoAdMgr::Instance().removeADType;
    // Any removal hides the NoAds offer; other offers stay until the removal is Plus.
    bool hidden = iapType == IAPRewardType::NoAds ? removal != RemoveADType::None : removal == RemoveADType::Plus;
    if (go) go->SetActive(!hidden);
}

void NoAdsView::OnClick() {
    if (iapData) IAPManager::Purchase(iapData->id, [](bool) {});
}
