/*
 * Shows one card with its level, pieces and skills, and lets the player upgrade it or buy it from
 * an offer. The two OpenWindow overloads choose the mode: tipManagerInfo is null for an upgrade
 * and set for a purchase, and the refresh and visibility methods branch on it. Refresh draws the
 * card, lets RefreshOffer handle the purchase part, then picks the plain upgrade button, the video
 * panel or neither. A successful upgrade redraws the window, while a purchase closes it.
 */
#include "mainui/ManagerUpgradeWindow.h"

#include "economy/AcNumMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/CurrencyType.h"
#include "economy/ManagerCardMgr.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/bus/Send.h"
#include "framework/sound/SoundMgr.h"
#include "framework/util/Util.h"
#include "framework/window/WindowMgr.h"
#include "live/tip/TipManagerInfo.h"
#include "mainui/ManagerInfoWindow.h"
#include "mainui/MsgTipWindow.h"
#include "platform/ads/TavoAdMgr.h"

void ManagerUpgradeWindow::OpenWindow(ManagerCardInfo* card) {
    ManagerUpgradeWindow* window = Instance();
    if (!window || !card) return;
    // The window instance is reused, so an offer left from an earlier opening has to be cleared or
    // the window would come up in purchase mode.
    window->tipManagerInfo = nullptr;
    window->cardInfo = card;
    WindowMgr::Instance().OpenWindow("ManagerUpgradeWindow");
}

void ManagerUpgradeWindow::OpenWindow(TipManagerInfo* offer) {
    ManagerUpgradeWindow* window = Instance();
    if (!window || !offer) return;
    ManagerCardInfo* card = ManagerCardMgr::Instance().GetCardInfo(offer->CurID());
    // The card is looked up before any field is written, so a failed lookup leaves the window's
    // current card and offer as they were.
    if (!card) return;
    window->tipManagerInfo = offer;
    window->cardInfo = card;
    WindowMgr::Instance().OpenWindow("ManagerUpgradeWindow");
}

void ManagerUpgradeWindow::InitCtrl() {
    eng::GameObject* root = gameObject();
    btnClose = Util::GetChildControl<eng::Button>(root, "Root/BG/btnClose");
    imgIconBg = Util::GetChildControl<eng::Image>(root, "Root/iconBg");
    imgIcon = Util::GetChildControl<eng::Image>(root, "Root/iconBg/icon");
    txtLv = Util::GetChildControl<eng::Text>(root, "Root/BG/level/Text");
    txtName = Util::GetChildControl<eng::Text>(root, "Root/BG/Name");
    txtMax = root->Find("Root/BG/txtMax");
    btnUpgrade = Util::GetChildControl<eng::Button>(root, "Root/BG/btnUpgrade");
    imgBtnUnactive = root->Find("Root/BG/btnUpgrade/unactive");
    txtCost = Util::GetChildControl<eng::Text>(root, "Root/BG/btnUpgrade/txtCount");
    fillTr = root->Find("Root/BG/fillbg");
    imgFill = Util::GetChildControl<eng::Image>(root, "Root/BG/fillbg/fill");
    txtFill = Util::GetChildControl<eng::Text>(root, "Root/BG/fillbg/Text");
    txtSkillList = ManagerCardFace::TextsUnder(root->Find("Root/BG/BG/skillList"));
    ADTr = root->Find("Root/BG/AD");
    btnUpgradeLock = Util::GetChildControl<eng::Button>(root, "Root/BG/AD/btnUpgrade");
    txtUpgradeLock = Util::GetChildControl<eng::Text>(root, "Root/BG/AD/btnUpgrade/txtCount");
    btnUpgradeAD = Util::GetChildControl<eng::Button>(root, "Root/BG/AD/btnUpgradeAD");
    btnBuy = Util::GetChildControl<eng::Button>(root, "Root/BG/btnBuy");
    imgBtnBuyLock = root->Find("Root/BG/btnBuy/unactive");
    txtBuyCost = Util::GetChildControl<eng::Text>(root, "Root/BG/btnBuy/txtCount");
    rewardTr = root->Find("Root/BG/bgDiamond");
    txtReward = Util::GetChildControl<eng::Text>(root, "Root/BG/bgDiamond/txtDiamond");
    imgRewardIcon = Util::GetChildControl<eng::Image>(root, "Root/BG/bgDiamond/txtDiamond/Image");
}

// True when an owned card below maximum has enough pieces and a cost within maxVideoCost, yet
// CanUpgrade still refuses. With an Exp of 10, 12 pieces pass and 9 do not. The order of the tests
// matters: the card is checked before any call on it, and nextRefLv before its Exp is read.
bool ManagerUpgradeWindow::VideoShown() const {
    const ManagerCardInfo* c = cardInfo;
    return c && !tipManagerInfo && !c->CanUpgrade() && c->GetCost() <= maxVideoCost && !c->IsMax() && c->IsOwned() &&
           c->nextRefLv && c->Piece() >= c->nextRefLv->Exp;
}

// Excludes VideoShown, so the plain button and the video panel never appear together. Both are
// false for a card that is not owned, for one at maximum and while an offer is set.
bool ManagerUpgradeWindow::UpgradeShown() const {
    return cardInfo && !tipManagerInfo && cardInfo->IsOwned() && !cardInfo->IsMax() && !VideoShown();
}

void ManagerUpgradeWindow::Refresh() {
    if (!cardInfo) return;
    ManagerCardFace::Draw(*cardInfo, imgIconBg, imgIcon, txtName, txtSkillList);
    Util::SetText(txtLv, "LV {0}", {cardInfo->Lv()});
    bool max = cardInfo->IsMax(), owned = cardInfo->IsOwned();
    Util::SetActiveExpend(txtMax, max);
    Util::SetActiveExpend(imgBtnUnactive, !cardInfo->CanUpgrade());
    std::string cost = AcNumMgr::ACNum(cardInfo->GetCost(), false, 3);
    if (txtCost) txtCost->SetText(cost);
    // The video panel has its own upgrade button, so the same cost text is written to both.
    if (txtUpgradeLock) txtUpgradeLock->SetText(cost);
    // Piece progress is hidden in purchase mode, even when the card is already owned.
    Util::SetActiveExpend(fillTr, owned && !max && !tipManagerInfo);
    if (imgFill) imgFill->SetFillAmount(cardInfo->GetPieceProgress());
    if (txtFill) {
        // A null nextRefLv means there is no next level to count towards, so "Max" replaces the
        // fraction.
        txtFill->SetText(cardInfo->nextRefLv
                             ? std::to_string(cardInfo->Piece()) + "/" + std::to_string(cardInfo->nextRefLv->Exp)
                             : std::string("Max"));
    }
    RefreshOffer();
    Util::SetActiveExpend(ADTr, VideoShown());
    Util::SetActiveExpend(btnUpgrade ? btnUpgrade->gameObject() : nullptr, UpgradeShown());
}

void ManagerUpgradeWindow::RefreshOffer() {
    Util::SetActiveExpend(btnBuy ? btnBuy->gameObject() : nullptr, tipManagerInfo != nullptr);
    // Without an offer the reward panel is switched off explicitly, because the reused window may
    // still show it from an earlier purchase.
    if (!tipManagerInfo) {
        Util::SetActiveExpend(rewardTr, false);
        return;
    }
    const SpecialReward& reward = tipManagerInfo->reward;
    // A reward of 0 hides the panel, and its icon and text are then left untouched.
    Util::SetActiveExpend(rewardTr, reward.value > 0);
    if (reward.value > 0) {
        Util::SetSprite(imgRewardIcon, reward.iconStr, "UI");
        if (txtReward) txtReward->SetText("+" + AcNumMgr::ACNum(reward.value, false, 3));
    }
    double price = tipManagerInfo->GetCost();
    // The lock picture is display only; the button stays active, and OnBuyClick compares balance
    // and price again.
    Util::SetActiveExpend(imgBtnBuyLock, CurrencyMgr::Instance().Diamond() < price);
    if (txtBuyCost) txtBuyCost->SetText(AcNumMgr::ACNum(price, false, 3));
}

void ManagerUpgradeWindow::OnUpgradeClick() {
    SoundMgr::Instance().PlaySound("click");
    if (!cardInfo) return;
    if (cardInfo->CanUpgrade()) {
        cardInfo->Upgrade(false);
        // The upgrade can change level, pieces and cost, and with them which of the two upgrade
        // panels applies, so the whole window is redrawn.
        Refresh();
        return;
    }
    MsgTipWindow* tip = MsgTipWindow::Instance();
    if (!tip) return;
    // Diamonds are checked first, so a player short of both diamonds and cards is told about
    // diamonds. With a cost of 50, a balance of 40 gives that message, while a balance of 50 gives
    // the one about cards.
    if (cardInfo->GetCost() > CurrencyMgr::Instance().Diamond()) {
        tip->ShowTipWithWindow("ManagerUpgradeWindow", "Not much diamonds");
    } else {
        tip->ShowTip("Not much cards");
    }
}

void ManagerUpgradeWindow::OnADClick() {
    if (!cardInfo || cardInfo->IsMax()) return;
    // Keeps the card chosen at click time. The reused window may be given another card before the
    // video ends, and the upgrade must still go to this one.
    ManagerCardInfo* card = cardInfo;
    TavoAdMgr::Instance().ShowRewardAD(ADType::FreeMgrUpgrade, [this, card] {
        card->Upgrade(true);
        Refresh();
    });
}

void ManagerUpgradeWindow::OnBuyClick() {
    if (!tipManagerInfo) return;
    if (CurrencyMgr::Instance().Diamond() < tipManagerInfo->GetCost()) {
        if (MsgTipWindow* tip = MsgTipWindow::Instance())
            tip->ShowTipWithWindow("ManagerUpgradeWindow", "Not much diamonds");
        return;
    }
    // Copies the reward before GetManager runs, so the messages below use the values offered at
    // the click even if that call changes the offer.
    SpecialReward reward = tipManagerInfo->reward;
    tipManagerInfo->GetManager(false);
    // Only research coins and diamonds start a flight, and only for a reward above 0. The count is
    // a fixed 10, whatever the reward's value.
    if (reward.value > 0 && reward.rewardType == RewardType::ResearchCoin) {
        Send::SendMsg(SendType::ShowFlyCoin, {CurrencyType::ResearchCoin, transform().position(), 10});
    } else if (reward.value > 0 && reward.rewardType == RewardType::Diamond) {
        Send::SendMsg(SendType::ShowFlyCoin, {CurrencyType::Diamond, transform().position(), 10});
    }
    CloseWindow();
}

void ManagerUpgradeWindow::InitMsg() {
    Util::AddListener(btnClose, [this] { CloseWindow(); });
    Util::AddListener(btnUpgrade, [this] { OnUpgradeClick(); });
    // The button in the video panel shares the normal handler. That panel appears when CanUpgrade
    // refuses, so a click there usually ends in one of the two hints instead of an upgrade.
    Util::AddListener(btnUpgradeLock, [this] { OnUpgradeClick(); });
    Util::AddListener(btnUpgradeAD, [this] { OnADClick(); });
    Util::AddListener(btnBuy, [this] { OnBuyClick(); });
}

void ManagerUpgradeWindow::ClearMsg() {
    // Lists the same five buttons that InitMsg binds. A button added there has to be added here
    // too, or its listener stays attached after the window stops listening.
    for (eng::Button* b : {btnClose, btnUpgrade, btnUpgradeLock, btnUpgradeAD, btnBuy}) Util::RemoveListener(b);
}
