/*
 * Draws one ShopPackageInfo and sells it. Init looks up the controls and subscribes, SetData
 * attaches the offer, and Refresh fills in price and rewards. Update drives the countdown, and
 * each tick also lets the offer expire; a reset is announced on the bus and comes back here as a
 * Refresh. A click hands the purchase to IAPManager, whose result arrives in the virtual Callback.
 */
#include "live/shop/ShopPackageView.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/bus/Send.h"
#include "framework/refdata/RefShopPackage.h"
#include "framework/sound/SoundMgr.h"
#include "framework/util/Util.h"
#include "live/shop/ShopPackageInfo.h"
#include "platform/iap/IAPManager.h"

// Inside a destructor the virtual call runs this class's ClearMsg, not an override.
ShopPackageView::~ShopPackageView() { ClearMsg(); }

void ShopPackageView::Init() {
    eng::GameObject* go = gameObject();
    rectTr = go->GetComponent<eng::RectTransform>();
    btnBuy = Util::GetChildControl<eng::Button>(go, "panel/BG/btnBuy");
    txtPrice = Util::GetChildControl<eng::Text>(go, "panel/BG/btnBuy/txtCount");
    useAD = go->Find("panel/BG/btnBuy/imgAD");
    timeTr = go->Find("title/bgTime");
    txtTime = Util::GetChildControl<eng::Text>(go, "title/bgTime/txtTime");
    viewList.clear();
    if (eng::GameObject* list = go->Find("panel/BG/bg/list")) {
        for (int i = 0; i < list->childCount(); ++i) viewList.emplace_back(list->GetChild(i));
    }
    go->SetActive(true);
    InitMsg();
}

void ShopPackageView::InitMsg() {
    Util::AddListener(btnBuy, [this] { OnBuyClick(); }, false);
    // The button listener is set on each call, the bus handler just once until ClearMsg.
    if (registered_) return;
    Send::RegisterMsg(SendType::ResetShopPackageTime, BroadcastCallBack::Of<&ShopPackageView::OnResetTime>(this));
    registered_ = true;
}

void ShopPackageView::ClearMsg() {
    Util::RemoveListener(btnBuy);
    if (!registered_ || !Send::HasInstance()) return;
    Send::UnregisterMsg(SendType::ResetShopPackageTime, BroadcastCallBack::Of<&ShopPackageView::OnResetTime>(this));
    registered_ = false;
}

// Shows the object and the time; the price and the reward cells are filled by Refresh.
void ShopPackageView::SetData(ShopPackageInfo* package) {
    packageInfo = package;
    RefreshTime();
    gameObject()->SetActive(true);
}

void ShopPackageView::ClearData() {
    packageInfo = nullptr;
    gameObject()->SetActive(false);
}

void ShopPackageView::Refresh() {
    if (!packageInfo) return;
    // An id of 0 marks an offer that was collected, ended or not yet started.
    gameObject()->SetActive(packageInfo->PackageID() != 0);
    if (const RefShopPackage* row = packageInfo->refPackage) {
        bool special = row->IAPType >= IAPRewardType::SpecialOffer1 && row->IAPType <= IAPRewardType::SpecialOffer3;
        // Price data is taken per offer kind, not per row: a SpecialOffer3 row shows the entry of
        // SpecialOffer1. OnBuyClick sends this entry's id together with the row's own IAPType.
        iapData = IAPManager::GetTypeData(special ? IAPRewardType::SpecialOffer1 : IAPRewardType::MilestoneOffer2);
        if (iapData && txtPrice) {
            txtPrice->SetText(iapData->desc);
            // Purchase mode shows the price text; other modes show the ad icon instead.
            txtPrice->gameObject()->SetActive(IAPManager::iapType == IAPType::Purchase);
        }
        if (iapData && useAD) useAD->SetActive(IAPManager::iapType != IAPType::Purchase);
    }
    size_t cell = 0;
    for (const auto& [kind, reward] : packageInfo->rewardDic) {
        // Empty rewards take no cell: amounts 0, 2, 0, 5 with three cells fill the first two, and
        // the loop below clears the third. Rewards beyond the last cell are not drawn.
        if (reward.value < 1) continue;
        if (cell < viewList.size()) viewList[cell].SetReward(&reward);
        ++cell;
    }
    for (; cell < viewList.size(); ++cell) viewList[cell].SetReward(nullptr);
}

void ShopPackageView::RefreshTime() {
    if (!timeTr || !packageInfo) return;
    // Runs before the text is made, so a day that has just ended shows the new offer's time.
    packageInfo->CheckTime();
    Util::SetText(txtTime, "valid time:{0}", {"\n" + packageInfo->GetTime()});
}

void ShopPackageView::Update() {
    if (!timeTr) return;
    curTime += static_cast<float>(eng::Runtime::Current().clock().deltaTime());
    if (curTime < refreshTime) return;
    // Starts again from zero: frames of 0.4 s refresh on the third, at 1.2 s, and the extra 0.2 s
    // is dropped.
    curTime = 0;
    RefreshTime();
}

void ShopPackageView::OnBuyClick() {
    SoundMgr::Instance().PlaySound("click");
    // iapData is set by Refresh, so a click before the first one buys nothing.
    if (!iapData || !packageInfo || !packageInfo->refPackage) return;
    IAPManager::Purchase(iapData->id, packageInfo->refPackage->IAPType, [this](bool ok) { Callback(ok); });
}
