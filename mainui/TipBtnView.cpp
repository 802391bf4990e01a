/*
 * Shows one tip as a bubble and routes a click to the window that suits the tip's type. Show binds
 * a tip and Recyle releases it, handing the bubble back to TipPanel for another use; a null
 * tipInfo marks a free bubble. The countdown and shake apply to Manager tips only. The casts to
 * concrete tip classes rely on tipType matching the object's real class.
 */
#include "mainui/TipBtnView.h"

#include "economy/FactoryMgr.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/sound/SoundMgr.h"
#include "framework/refdata/RefTipGift.h"
#include "framework/util/Util.h"
#include "live/shop/ShopIAPAnimalWindow.h"
#include "live/shop/ShopIAPWindow.h"
#include "live/tip/TipChestInfo.h"
#include "live/tip/TipGiftInfo.h"
#include "live/tip/TipIAPPushInfo.h"
#include "live/tip/TipManagerInfo.h"
#include "mainui/ChestWindow.h"
#include "mainui/GoldItemWindow.h"
#include "mainui/ManagerIAPWindow.h"
#include "mainui/ManagerUpgradeWindow.h"
#include "mainui/TipGiftWindow.h"
#include "mainui/TipGuideWindow.h"
#include "mainui/TipNewsWindow.h"
#include "mainui/TipPanel.h"

TipBtnView::TipBtnView(eng::GameObject* object, TipPanel* panel) : go(object), tipPanel(panel) {
    btnTip = Util::GetChildControl<eng::Button>(go, "BtnInformation");
    imgIcon = Util::GetChildControl<eng::Image>(go, "BtnInformation/Image");
    timeTr = go->Find("BtnInformation/Text");
    txtTime = Util::GetChildControl<eng::Text>(go, "BtnInformation/Text/Label");
    if (eng::GameObject* btn = go->Find("BtnInformation")) animBtn = btn->GetOrAddComponent<eng::Animator>();
    Util::AddListener(btnTip, [this] { OnClick(); }, true);
}

void TipBtnView::Show(TipInfo* tip) {
    tipInfo = tip;
    // Kept for the click handler, so a gold product is opened for the same factory the icon was
    // chosen for.
    factoryID = FactoryMgr::Instance().CurFactoryID();
    std::string icon = tip->GetIconStr(true, factoryID);
    // A reused bubble often gets the same picture again, so the sprite is set only when the name
    // differs.
    if (imgIcon && iconName != icon) {
        iconName = icon;
        Util::SetSprite(imgIcon, icon, "UI");
    }
    go->SetAsLastSibling();
    go->SetActive(true);
    if (timeTr) timeTr->SetActive(tip->tipType == TipType::Manager);
    RefreshTime();
    RefreshAnim();
}

void TipBtnView::Recyle() {
    // The tip is detached first, so a later click or update on this bubble returns early.
    tipInfo = nullptr;
    tipPanel->RecycleTip(this);
    if (animBtn) animBtn->Rebind();
    go->SetActive(false);
}

void TipBtnView::RefreshAnim() {
    if (!animBtn) return;
    // Rebinding clears the state left by the bubble's previous tip before the shake flag is set;
    // other tip types stop at the rebound state.
    animBtn->Rebind();
    if (tipInfo && tipInfo->tipType == TipType::Manager) {
        animBtn->SetBool("Shake", static_cast<TipManagerInfo*>(tipInfo)->CanGetReward());
    }
}

void TipBtnView::RefreshTime() {
    if (!tipInfo || tipInfo->tipType != TipType::Manager || !txtTime) return;
    txtTime->SetText(static_cast<TipManagerInfo*>(tipInfo)->GetTime());
}

void TipBtnView::m_Update(float deltaTime) {
    // Hidden bubbles and tips without a countdown cost nothing beyond this check; the rest rewrite
    // their text once refreshTime has built up.
    if (!go->activeSelf() || !tipInfo || tipInfo->tipType != TipType::Manager) return;
    curTime += deltaTime;
    if (curTime < refreshTime) return;
    curTime = 0;
    RefreshTime();
}

void TipBtnView::OnClick() {
    if (!tipInfo) return;
    SoundMgr::Instance().PlaySound("click");
    TipInfo* tip = tipInfo;
    // Cases that break fall through to Recyle below and free the bubble, while those that return
    // leave it on screen with its tip.
    switch (tip->tipType) {
        case TipType::Guide: TipGuideWindow::OpenWindow(tip); break;
        case TipType::News: TipNewsWindow::OpenWindow(tip); break;
        case TipType::Gift: {
            auto* gift = static_cast<TipGiftInfo*>(tip);
            if (gift->refTipGift && gift->refTipGift->TipGiftType == TipGiftType::GoldProduct) {
                // The gold window receives a callback that recycles the gift, while the bubble
                // itself is released right away.
                GoldItemWindow::OpenWindow(gift->GetRewardCount(), factoryID, gift->GetIconStr(true, factoryID),
                                           [gift] { gift->Recycle(); });
            } else {
                TipGiftWindow::OpenWindow(tip);
            }
            break;
        }
        case TipType::Manager: {
            auto* offer = static_cast<TipManagerInfo*>(tip);
            if (offer->managerType == TipManagerType::Mystery) {
                ManagerIAPWindow::OpenWindow(offer);
            } else {
                ManagerUpgradeWindow::OpenWindow(offer);
            }
            return;  // the bubble stays with its countdown
        }
        case TipType::Chest: {
            auto* chest = static_cast<TipChestInfo*>(tip);
            ChestWindow::OpenWindow(chest);
            // The bubble stays while the chest still has free openings, so it can be pressed
            // again; at zero it is released.
            if (chest->FreeCount() > 0) return;
            break;
        }
        case TipType::IAPPush: {
            IAPRewardType type = static_cast<TipIAPPushInfo*>(tip)->rewardType;
            int kind = static_cast<int>(type);
            // Both range checks depend on the order of IAPRewardType: a value inserted between the
            // end points joins that range. A type outside both opens no window, yet the tip is
            // still recycled.
            if (kind >= static_cast<int>(IAPRewardType::AmazingChicken1) &&
                kind <= static_cast<int>(IAPRewardType::AmazingChicken5))
                ShopIAPAnimalWindow::OpenWindow(type);
            else if (kind >= static_cast<int>(IAPRewardType::SpecialOffer1) &&
                     kind <= static_cast<int>(IAPRewardType::MilestoneOffer3))
                ShopIAPWindow::OpenWindow(type);
            tip->Recycle();
            break;
        }
    }
    Recyle();
}
