/*
 * Offers one animal skin and, after a successful purchase, leads on to its reveal. OpenWindow
 * stores the skin and product before asking WindowMgr to open, because OnPreOpen draws from those
 * fields. A purchase then passes through OnPurchased to the reveal window, whose callback runs
 * AfterReveal.
 */
#include "live/shop/ShopIAPAnimalWindow.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "farm/FarmBookMgr.h"
#include "framework/bus/Send.h"
#include "framework/sound/SoundMgr.h"
#include "framework/util/Util.h"
#include "live/shop/AnimalPreview.h"
#include "live/shop/ShopMgr.h"
#include "live/tip/TipMgr.h"
#include "live/shop/SkinTipWindow.h"
#include "mainui/MsgTipWindow.h"
#include "mainui/NewChickenWindow.h"
#include "platform/iap/IAPManager.h"

void ShopIAPAnimalWindow::OpenWindow(IAPRewardType type) {
    ShopIAPAnimalWindow* window = Instance();
    if (!window) return;
    window->rewardType = type;
    // The product entry is that of AmazingChicken1 for each skin; the skin itself is told apart by
    // rewardType, which goes along with the purchase.
    window->iapData = IAPManager::GetTypeData(IAPRewardType::AmazingChicken1);
    window->animalInfo = ShopMgr::Instance().GetAnimalInfo(type);
    if (!window->iapData || !window->animalInfo) return;
    // Counted only once both lookups have succeeded, so a push that cannot open the popup adds
    // nothing.
    TipMgr::Instance().tipIAPPush.AddIAPPushCount(type);
    WindowMgr::Instance().OpenWindow("ShopIAPAnimalWindow");
}

void ShopIAPAnimalWindow::InitCtrl() {
    eng::GameObject* root = gameObject();
    showPanel = Util::GetChildControl<eng::Image>(root, "animalShow/BG/animal");
    btnClose = Util::GetChildControl<eng::Button>(root, "animalShow/BG/btnClose");
    txtDesc = Util::GetChildControl<eng::Text>(root, "animalShow/BG/txtDesc");
    txtBtn = Util::GetChildControl<eng::Text>(root, "animalShow/BG/btnBuy/txtCount");
    btnBuy = Util::GetChildControl<eng::Button>(root, "animalShow/BG/btnBuy");
    useAD = root->Find("animalShow/BG/btnBuy/imgAD");
}

void ShopIAPAnimalWindow::OnPreOpen() {
    if (!animalInfo || !iapData) return;
    AnimalPreview::Show(showPanel, animalInfo->animalType, animalInfo->animalID);
    Util::SetText(txtDesc, animalInfo->desc);
    // The button shows either the price text or the useAD mark, depending on the purchase mode.
    bool purchaseMode = IAPManager::iapType == IAPType::Purchase;
    if (txtBtn) {
        txtBtn->SetText(iapData->desc);
        txtBtn->gameObject()->SetActive(purchaseMode);
    }
    if (useAD) useAD->SetActive(!purchaseMode);
}

void ShopIAPAnimalWindow::InitMsg() {
    Util::AddListener(btnClose, [this] { WindowMgr::Instance().CloseWindow(windowName()); });
    Util::AddListener(btnBuy, [this] { OnBuyClick(); });
}

void ShopIAPAnimalWindow::ClearMsg() {
    Util::RemoveListener(btnClose);
    Util::RemoveListener(btnBuy);
}

void ShopIAPAnimalWindow::OnBuyClick() {
    SoundMgr::Instance().PlaySound("click");
    if (!iapData) return;
    IAPManager::Purchase(iapData->id, rewardType, [this](bool success) { OnPurchased(success); });
}

void ShopIAPAnimalWindow::OnPurchased(bool success) {
    if (!success) return;
    // The range test relies on AmazingChicken1 to AmazingChicken5 being consecutive in the enum. A
    // success with another type skips the reveal and just closes the popup.
    if (animalInfo && rewardType >= IAPRewardType::AmazingChicken1 && rewardType <= IAPRewardType::AmazingChicken5) {
        FarmBookMgr::Instance().CheckCanUnlock(animalInfo->animalType, animalInfo->animalID);
        // The reveal gets its callback before this popup closes; AfterReveal then still reads
        // animalInfo from this window object.
        NewChickenWindow::ShowWindow(animalInfo->animalType, animalInfo->animalID, static_cast<FloorInfo*>(nullptr), [this] { AfterReveal(); });
    }
    WindowMgr::Instance().CloseWindow(windowName());
}

// Runs when the reveal calls back: it sends the hide message for the shop window, clears the tip's
// last window and then opens the skin tip for the same animal.
void ShopIAPAnimalWindow::AfterReveal() {
    Send::SendMsg(SendType::HideTopClose, {std::string("ShopWindow"), true});
    if (MsgTipWindow* tip = MsgTipWindow::Instance()) tip->ClearLastWindow();
    SkinTipWindow::OpenWindow(animalInfo);
}
