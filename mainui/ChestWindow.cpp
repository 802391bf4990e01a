/*
 * Shows a chest offer, takes diamonds or a rewarded ad for it, and plays the opening. OpenWindow
 * stores the chest and then asks WindowMgr for the window, whose OnPreOpen resets the view. Both
 * ways of paying end in OpenChest, which fetches the rewards first and animates afterwards;
 * openChest blocks new openings and the close button until the reward panel appears. On closing,
 * the chest is recycled unless free openings remain or openShop is set.
 */
#include "mainui/ChestWindow.h"

#include <algorithm>
#include <cctype>

#include "economy/AcNumMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/ManagerCardMgr.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/bus/BroadcastCallBack.h"
#include "framework/localization/LangProxy.h"
#include "framework/refdata/RefLanguage.h"
#include "framework/util/Util.h"
#include "framework/window/UITemplate.h"
#include "framework/window/WindowMgr.h"
#include "mainui/ManagerInfoWindow.h"
#include "mainui/MsgTipWindow.h"
#include "platform/ads/TavoAdMgr.h"

namespace {
// Indexed by chest level minus one, so the order must follow levels 1 to 3.
const char* kRarityNames[] = {"Common", "Rare", "Epic"};
}  // namespace

ChestRewardView::ChestRewardView(eng::GameObject* _go) : go(_go) {
    imgIconBg = Util::GetChildControl<eng::Image>(go, "bg/iconBg");
    imgIcon = Util::GetChildControl<eng::Image>(go, "bg/icon");
    txtReward = Util::GetChildControl<eng::Text>(go, "txtReward");
}

void ChestRewardView::SetData(const ChestRewardData* _data) {
    data = _data;
    // Passing null hides the row, which is how OpenChest puts away rows it does not need.
    go->SetActive(data != nullptr);
    if (!data || data->rewardType != RewardType::ManagerCard) return;
    ManagerCardInfo* card = ManagerCardMgr::Instance().GetCardInfo(data->rewardID);
    if (!card) return;
    Util::SetSprite(imgIconBg, ManagerCardMgr::GetRarityBG(card->refCard->Rarity), "UI");
    Util::SetSprite(imgIcon, card->refCard->IconStr, "UI");
    if (txtReward) txtReward->SetText("+" + AcNumMgr::ACNum(data->rewardCount, false, 3));
}

void ChestWindow::OpenWindow(TipChestInfo* info) {
    ChestWindow* window = Instance();
    if (!window || !info) return;
    // Has to be set before the window opens, since Refresh does nothing without a chest.
    window->chestInfo = info;
    WindowMgr::Instance().OpenWindow("ChestWindow");
}

void ChestWindow::InitCtrl() {
    eng::GameObject* root = gameObject();
    btnClose = Util::GetChildControl<eng::Button>(root, "Root/BG/btnClose");
    txtTitle = Util::GetChildControl<eng::Text>(root, "Root/BG/titleBg/title");
    imgChest = Util::GetChildControl<eng::Image>(root, "Root/BG/chestBg/iconChest");
    txtDesc = Util::GetChildControl<eng::Text>(root, "Root/BG/chestBg/txtDesc");
    btnOpen = Util::GetChildControl<eng::Button>(root, "Root/BG/btnDiamond");
    btnUnactive = Util::GetChildControl<eng::Button>(root, "Root/BG/btnDiamond/btnCollectUnactive");
    txtCost = Util::GetChildControl<eng::Text>(root, "Root/BG/btnDiamond/layout/Diamond/txtCount");
    btnCloseReward = Util::GetChildControl<eng::Button>(root, "Root/rewards");
    rewardPanel = root->Find("Root/rewards");
    rewardViewTemplate = root->Find("Root/rewards/List/reward");
    // The template is hidden, but its parent still serves as the container for the reward rows.
    if (rewardViewTemplate) rewardViewTemplate->SetActive(false);
    ADTr = root->Find("Root/BG/AD");
    btnUnlock = Util::GetChildControl<eng::Button>(root, "Root/BG/AD/btnDiamond/btnCollectUnactive");
    txtUnlockCost = Util::GetChildControl<eng::Text>(root, "Root/BG/AD/btnDiamond/layout/Diamond/txtCount");
    btnUnlockAD = Util::GetChildControl<eng::Button>(root, "Root/BG/AD/btnUpgradeAD");
}

void ChestWindow::OnPreOpen() {
    newMgrCardID = 0;
    // Cleared before Refresh, which leaves the chest picture and open button alone while this is
    // true. The member also starts out true, so the first opening depends on this line as well.
    openChest = false;
    Util::SetActiveExpend(rewardPanel, false);
    Util::SetActiveExpend(btnOpen ? btnOpen->gameObject() : nullptr, true);
    if (imgChest) imgChest->gameObject()->transform().SetLocalScale(eng::Vec3(1.0f));
    Refresh();
}

bool ChestWindow::VideoShown() const {
    // Only a level 2 chest that costs more than the balance offers the ad. At a cost of 100, a
    // balance of 80 shows it and a balance of 100 does not.
    return chestInfo && chestInfo->lv == 2 && chestInfo->GetCost() > CurrencyMgr::Instance().Diamond();
}

std::string ChestWindow::CostText() const {
    double cost = chestInfo ? chestInfo->GetCost() : 0;
    // A missing chest counts as cost 0 and so reads as free too.
    return cost > 0 ? AcNumMgr::ACNum(cost, false, 3) : RefLanguage::GetValue("Free");
}

void ChestWindow::Refresh() {
    if (!chestInfo) return;
    // Keeps the array index in range: level 0 is treated as 1 and level 5 as 3.
    int lv = std::clamp(chestInfo->lv, 1, 3);
    std::string title = RefLanguage::GetValueParam("{0} Chest", {RefLanguage::GetValue(kRarityNames[lv - 1])});
    // The parameter is unsigned because toupper is undefined for negative values other than EOF,
    // and a plain char can be negative.
    std::transform(title.begin(), title.end(), title.begin(), [](unsigned char c) { return std::toupper(c); });
    if (txtTitle) txtTitle->SetText(title);
    // A diamond change can call Refresh in the middle of the animation; this check keeps it from
    // resetting the picture then.
    if (!openChest) Util::SetSprite(imgChest, chestInfo->GetIconStr(), "UI");
    Util::SetText(txtDesc, "{0}-{1} CEO cards", {chestInfo->minCard(), chestInfo->maxCard()});
    double cost = chestInfo->GetCost(), d = CurrencyMgr::Instance().Diamond();
    Util::SetActiveExpend(btnUnactive ? btnUnactive->gameObject() : nullptr, cost > d);
    if (txtCost) txtCost->SetText(CostText());
    if (txtUnlockCost) txtUnlockCost->SetText(CostText());
    // While a free opening is left, the close button stays hidden.
    Util::SetActiveExpend(btnClose ? btnClose->gameObject() : nullptr, chestInfo->FreeCount() < 1);
    bool video = VideoShown();
    if (!openChest) Util::SetActiveExpend(btnOpen ? btnOpen->gameObject() : nullptr, !video);
    Util::SetActiveExpend(ADTr, video && !openChest);
}

void ChestWindow::OnOpenClick() {
    if (openChest || !chestInfo) return;
    double cost = chestInfo->GetCost();
    if (cost > CurrencyMgr::Instance().Diamond()) {
        // Makes OnClose skip the recycling, so the chest is still there if the window closes after
        // this message.
        openShop = true;
        if (MsgTipWindow* tip = MsgTipWindow::Instance()) tip->ShowTipWithWindow("ChestWindow", "Not much diamonds");
        return;
    }
    CurrencyMgr::Instance().AddDiamond(-cost);
    if (chestInfo->FreeCount() > 0) {
        chestInfo->SetFreeCount(chestInfo->FreeCount() - 1);
        // Sent only when the last free opening is used: going from 2 to 1 keeps the tip, going
        // from 1 to 0 hides it. The cast makes the payload carry the base pointer type.
        if (chestInfo->FreeCount() == 0) Send::SendMsg(SendType::HideTip, {static_cast<TipInfo*>(chestInfo)});
    }
    OpenChest();
}

void ChestWindow::OnUnlockADClick() {
    if (openChest || !chestInfo) return;
    // A click alone grants nothing; the chest opens in the ad's callback, and no diamonds are
    // taken on this path.
    TavoAdMgr::Instance().ShowRewardAD(ADType::RareChest, [this] {
        Util::SetActiveExpend(ADTr, false);
        Send::SendMsg(SendType::HideTip, {static_cast<TipInfo*>(chestInfo)});
        OpenChest();
    });
}

void ChestWindow::OpenChest() {
    openChest = true;
    Util::SetActiveExpend(btnOpen ? btnOpen->gameObject() : nullptr, false);
    Util::SetActiveExpend(ADTr, false);
    // The rewards are fixed before any tween starts, so the animation only reveals them. Assigning
    // the list also replaces the elements the old rows point to, which is why every row is bound
    // again below.
    rewards = chestInfo->GetRewardList(newMgrCardID);
    for (size_t i = 0; i < rewards.size(); ++i) {
        // Rows are reused by index and created only when short: with 2 rows and 3 rewards, one is
        // added.
        if (viewList.size() <= i) {
            eng::GameObject* row = UITemplate::Instantiate("ui/Prefab/ChestReward", rewardViewTemplate->parent());
            if (!row) break;
            viewList.push_back(std::make_unique<ChestRewardView>(row));
        }
        viewList[i]->SetData(&rewards[i]);
    }
    // Rows beyond the new rewards are hidden and lose their pointers to the former list.
    for (size_t i = rewards.size(); i < viewList.size(); ++i) viewList[i]->SetData(nullptr);
    // The chest shakes open, then the cards won come up.
    eng::Sequence sequence;
    if (imgChest) {
        eng::Transform& chest = imgChest->gameObject()->transform();
        sequence.Append(eng::Tween::Scale(chest, 1.15f, 0.2f).SetEase(eng::Ease::OutQuad));
        // The swings shrink and end at 0, which leaves the chest upright. Five turns of 0.12 plus
        // the two scalings of 0.2 make 1 second.
        for (float angle : {8.0f, -8.0f, 6.0f, -6.0f, 0.0f}) {
            sequence.Append(eng::Tween::Rotate(chest, {0, 0, angle}, 0.12f).SetEase(eng::Ease::InOutQuad));
        }
        sequence.Append(eng::Tween::Scale(chest, 1.0f, 0.2f).SetEase(eng::Ease::OutBack));
    }
    sequence.AppendCallback([this] { Util::SetSprite(imgChest, chestInfo->GetIconStr() + "Open", "UI"); });
    // An empty tween used as a pause. The 1.0 taken off is the length of the chest animation, so a
    // rewardDelay of 1.5 leaves 0.5 seconds here.
    sequence.Append(eng::Tween::Value(0, 1, std::max(0.0f, rewardDelay - 1.0f), [](float) {}));
    sequence.AppendCallback([this] {
        // From here the window can be closed again.
        openChest = false;
        if (!rewardPanel) return;
        // Zero height lets the next tween unfold the panel vertically.
        rewardPanel->transform().SetLocalScale(eng::Vec3(1, 0, 1));
        rewardPanel->SetActive(true);
    });
    if (rewardPanel) sequence.Append(eng::Tween::Scale(rewardPanel->transform(), eng::Vec3(1.0f), 0.25f).SetEase(eng::Ease::Linear));
    sequence.SetLink(gameObject());
    openTween = sequence;
}

void ChestWindow::OnCloseRewardClick() {
    CloseWindow();
    // Still readable after CloseWindow, because only OnPreOpen resets the ID. Zero means there is
    // no card to present.
    if (newMgrCardID == 0) return;
    if (ManagerCardInfo* card = ManagerCardMgr::Instance().GetCardInfo(newMgrCardID)) {
        ManagerInfoWindow::OpenWindow(card, false, false);
    }
}

void ChestWindow::OnCloseClick() {
    if (openChest) return;
    CloseWindow();
}

void ChestWindow::OnClose() {
    if (!openShop && chestInfo && chestInfo->FreeCount() < 1) chestInfo->Recycle();
    // Reset so that the exception covers a single close.
    openShop = false;
}

void ChestWindow::InitMsg() {
    Util::AddListener(btnClose, [this] { OnCloseClick(); });
    Util::AddListener(btnOpen, [this] { OnOpenClick(); });
    // The buttons shown for a chest that costs too much share this handler, so a click on them
    // reaches the balance check and its message.
    Util::AddListener(btnUnactive, [this] { OnOpenClick(); });
    Util::AddListener(btnUnlock, [this] { OnOpenClick(); });
    Util::AddListener(btnUnlockAD, [this] { OnUnlockADClick(); });
    Util::AddListener(btnCloseReward, [this] { OnCloseRewardClick(); });
    Send::RegisterMsg(SendType::DiamondChange, BroadcastCallBack::Of<&ChestWindow::OnDiamondChange>(this));
}

void ChestWindow::ClearMsg() {
    // This list has to match the listeners added in InitMsg.
    for (eng::Button* b : {btnClose, btnOpen, btnUnactive, btnUnlock, btnUnlockAD, btnCloseReward}) Util::RemoveListener(b);
    Send::UnregisterMsg(SendType::DiamondChange, BroadcastCallBack::Of<&ChestWindow::OnDiamondChange>(this));
}
