/*
 * Sells one special or milestone offer package in a popup. OpenWindow picks the package and
 * product and sets the title, then OnPreOpen draws the rewards and the remaining time. While the
 * window is open, Update redraws the time at a fixed interval. A successful purchase closes the
 * popup.
 */
#include "live/shop/ShopIAPWindow.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/refdata/RefLanguage.h"
#include "framework/refdata/RefShopPackage.h"
#include "framework/sound/SoundMgr.h"
#include "framework/util/Util.h"
#include "framework/window/UITemplate.h"
#include "live/shop/ShopMgr.h"
#include "platform/iap/IAPManager.h"

void ShopIAPWindow::OpenWindow(IAPRewardType type) {
    ShopIAPWindow* window = Instance();
    if (!window) return;
    // Cleared before the type check, so a refused type leaves no earlier package behind for
    // Refresh or RefreshTime to draw.
    window->shopPackage = nullptr;
    window->rewardType = type;
    // Relies on the three special offers being consecutive in the enum; the two milestone types
    // are compared one by one.
    bool special = type >= IAPRewardType::SpecialOffer1 && type <= IAPRewardType::SpecialOffer3;
    bool milestone = type == IAPRewardType::MilestoneOffer2 || type == IAPRewardType::MilestoneOffer3;
    if (!special && !milestone) return;
    // One product entry serves each family: SpecialOffer3 uses the entry of SpecialOffer1, and
    // MilestoneOffer3 that of MilestoneOffer2. The exact type still selects the package below and
    // is passed on with the purchase.
    window->iapData = IAPManager::GetTypeData(special ? IAPRewardType::SpecialOffer1 : IAPRewardType::MilestoneOffer2);
    window->shopPackage = ShopMgr::Instance().GetShopPackageInfo(type);
    // A milestone package is found even when idle; an offer that is not running has nothing to sell.
    if (!window->shopPackage || !window->iapData || !window->shopPackage->refPackage ||
        window->shopPackage->PackageID() == 0)
        return;
    if (special) {
        Util::SetText(window->txtTitle, "Special Offer");
        Util::SetText(window->txtDesc, "Grab sale offer berfore it end!");
    } else {
        Util::SetText(window->txtTitle, "Milestone Offer");
        // The factory number of a milestone package is read as an animal type, whose enum name is
        // the language key for the farm's name.
        auto animal = static_cast<AnimalType>(window->shopPackage->refPackage->Factory);
        Util::SetText(window->txtDesc, "Welcome to {0} Farm!", {RefLanguage::GetValue(EnumName(animal))});
    }
    WindowMgr::Instance().OpenWindow("ShopIAPWindow");
}

void ShopIAPWindow::InitCtrl() {
    eng::GameObject* root = gameObject();
    btnClose = Util::GetChildControl<eng::Button>(root, "Root/BG/btnClose");
    txtTitle = Util::GetChildControl<eng::Text>(root, "Root/BG/imgTitle/txtTitle");
    txtDesc = Util::GetChildControl<eng::Text>(root, "Root/BG/txtDesc");
    diamondTr = root->Find("Root/BG/BG/panel/bgDiamond");
    txtDiamond = Util::GetChildControl<eng::Text>(root, "Root/BG/BG/panel/bgDiamond/Text");
    rewardListTr = root->Find("Root/BG/BG/panel/BG/List");
    rewardViewTemplate = root->Find("Root/BG/BG/panel/BG/List/view");
    if (rewardViewTemplate) rewardViewTemplate->SetActive(false);
    btnBuy = Util::GetChildControl<eng::Button>(root, "Root/BG/BG/panel/btnBuy");
    txtBtn = Util::GetChildControl<eng::Text>(root, "Root/BG/BG/panel/btnBuy/txtCount");
    useAD = root->Find("Root/BG/BG/panel/btnBuy/imgAD");
    txtTime = Util::GetChildControl<eng::Text>(root, "Root/BG/BG/txtTime");
}

void ShopIAPWindow::OnPreOpen() {
    // Restarting the count gives the time text drawn below a full interval before its next redraw.
    curTime = 0;
    Refresh();
    RefreshTime();
}

// The diamonds go to their own block, the other rewards to one cell each.
void ShopIAPWindow::Refresh() {
    if (!shopPackage) return;
    int diamonds = 0;
    size_t cell = 0;
    // With diamonds 50, two other rewards of 1 and 3, and one of 0, the block shows "+50", cells 0
    // and 1 are filled and the zero reward is skipped.
    for (const auto& [kind, reward] : shopPackage->rewardDic) {
        if (reward.value < 1) continue;
        if (kind == RewardType::Diamond) {
            diamonds = reward.value;
            continue;
        }
        // A cell is cloned only when the existing ones are used up, so reopening the popup reuses
        // them.
        if (cell == rewardViews.size()) {
            eng::GameObject* clone =
                UITemplate::InstantiateChild("ui/Win_ShopIAPWindow", "Root/BG/BG/panel/BG/List/view", rewardListTr);
            rewardViews.emplace_back(clone);
        }
        // The cell keeps the address of the entry in rewardDic, so that entry must stay in place
        // while the cell shows it.
        rewardViews[cell++].SetReward(&reward);
    }
    // Cells left from a package with more rewards are emptied, which also hides them.
    for (; cell < rewardViews.size(); ++cell) rewardViews[cell].SetReward(nullptr);
    if (diamondTr) diamondTr->SetActive(diamonds > 0);
    if (txtDiamond) txtDiamond->SetText("+" + std::to_string(diamonds));
    bool purchaseMode = IAPManager::iapType == IAPType::Purchase;
    if (txtBtn && iapData) {
        txtBtn->SetText(iapData->desc);
        txtBtn->gameObject()->SetActive(purchaseMode);
    }
    if (useAD) useAD->SetActive(!purchaseMode);
}

void ShopIAPWindow::RefreshTime() {
    if (shopPackage) Util::SetText(txtTime, "valid time:{0}", {"\n" + shopPackage->GetTime()});
}

void ShopIAPWindow::Update() {
    if (!hasOpen) return;
    // With an interval of 1 and frames of 0.4, the sum reaches 1.2 on the third frame; the text is
    // redrawn and the extra 0.2 is dropped.
    curTime += eng::Runtime::Current().clock().deltaTime();
    if (curTime < refreshTime) return;
    curTime = 0;
    RefreshTime();
}

void ShopIAPWindow::InitMsg() {
    Util::AddListener(btnClose, [this] { WindowMgr::Instance().CloseWindow(windowName()); });
    Util::AddListener(btnBuy, [this] { OnBuyClick(); });
}

void ShopIAPWindow::ClearMsg() {
    Util::RemoveListener(btnClose);
    Util::RemoveListener(btnBuy);
}

void ShopIAPWindow::OnBuyClick() {
    SoundMgr::Instance().PlaySound("click");
    if (!iapData) return;
    // A failed purchase leaves the popup open, so the player can try again.
    IAPManager::Purchase(iapData->id, rewardType, [this](bool success) {
        if (success) WindowMgr::Instance().CloseWindow(windowName());
    });
}
