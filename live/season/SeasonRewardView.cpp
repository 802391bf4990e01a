/*
 * Fills one row of the level track and pays out its two sides. Init finds the controls once,
 * SetData points the row at an entry, and Refresh derives what is visible from that entry and the
 * current level in SeasonMgr. A claim runs from a button handler through Collect to the entry's
 * own Collect, which is handed CollectCallBack to start the feedback. The premium side also asks
 * IsPremium; without it the entry goes to the tip in SeasonWindow and nothing is collected here.
 */
#include "live/season/SeasonRewardView.h"

#include <algorithm>

#include "economy/CurrencyType.h"
#include "economy/ManagerCardMgr.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/bus/Send.h"
#include "framework/sound/SoundMgr.h"
#include "framework/util/Util.h"
#include "live/season/SeasonMgr.h"
#include "live/season/SeasonRewardInfo.h"
#include "live/season/SeasonWindow.h"
#include "live/spin/SpinMgr.h"
#include "mainui/ManagerInfoWindow.h"

namespace {
bool IsAnimal(RewardType type) {
    return type == RewardType::Chicken || type == RewardType::Cow || type == RewardType::Sheep;
}

// Edge length of the square premium icon. Refresh passes the same number to PlaceReward, so the
// icon's size and its position must come from one call.
float PremiumIconSize(RewardType type) {
    if (type == RewardType::Coin) return 90;
    if (type == RewardType::ManagerCard || IsAnimal(type)) return 95;
    return 70;
}

// A child the prefab lacks is skipped, but one that is found must carry a RectTransform, because
// the result is used without a check.
void Place(eng::GameObject* side, const char* name, glm::vec2 at) {
    if (eng::GameObject* child = side->Find(name)) child->GetComponent<eng::RectTransform>()->SetAnchoredPosition(at);
}

// Lays out a reward cell: icon over its count, both centred unless the claim button or the
// check mark takes the cell's right; the icon grows upward so its count stays clear of it.
void PlaceReward(eng::GameObject* side, float iconSize, bool besideMark) {
    if (!side) return;
    constexpr float kIconBottom = -26, kMarkShift = -50;
    // Icon and count share this x, so they move left together by 50 when a mark is shown.
    float x = besideMark ? kMarkShift : 0;
    // Half the size is added to a fixed bottom line: an 80 icon gets y = -26 + 40 = 14, a 95 icon
    // -26 + 47.5 = 21.5. With a centred pivot the lower edge stays at -26 for both.
    Place(side, "icon", {x, kIconBottom + iconSize / 2});
    Place(side, "txtCount", {x, -46});
    // Follows the icon's upper left: for a 95 icon y is -26 + 95 - 4 = 65. The free side may have
    // no such child, in which case Place does nothing.
    Place(side, "imgSpecial", {x - 50, kIconBottom + iconSize - 4});
}

eng::Vec3 PositionOf(eng::GameObject* object) { return object ? object->transform().position() : eng::Vec3(0.0f); }
}  // namespace

void SeasonRewardView::Init(eng::GameObject* cell) {
    // A second call returns here, which keeps the click listeners below from being added twice
    // when a recycled cell is initialised again.
    if (boundCell) return;
    boundCell = cell;
    eng::GameObject* root = gameObject();
    txtLv = Util::GetChildControl<eng::Text>(root, "lvBg/txtLv");
    imgLock = root->Find("imgLock");
    imgLvLock = root->Find("lvBg/imgLock");
    curLine = root->Find("curLine");
    FreeTr = root->Find("Free");
    imgFreeIcon = Util::GetChildControl<eng::Image>(root, "Free/icon");
    imgFreeGet = root->Find("Free/imgGet");
    txtFreeCount = Util::GetChildControl<eng::Text>(root, "Free/txtCount");
    btnFreeClaim = Util::GetChildControl<eng::Button>(root, "Free/btnClaim");
    premiumTr = root->Find("Premium");
    imgPremiumIcon = Util::GetChildControl<eng::Image>(root, "Premium/icon");
    imgPremiumGet = root->Find("Premium/imgGet");
    txtPremiumCount = Util::GetChildControl<eng::Text>(root, "Premium/txtCount");
    btnPremiumClaim = Util::GetChildControl<eng::Button>(root, "Premium/btnClaim");
    imgSpecial = root->Find("Premium/imgSpecial");
    Util::AddListener(btnFreeClaim, [this] { OnClaimClick(); });
    Util::AddListener(btnPremiumClaim, [this] { OnPremiumClaimClick(); });
}

// The entry is stored as a bare pointer and must outlive its use by this row. The cell is filled
// before it is switched on, so the previous row's content does not show.
void SeasonRewardView::SetData(SeasonRewardInfo* _info) {
    info = _info;
    Refresh();
    gameObject()->SetActive(true);
}

std::string SeasonRewardView::CountText(RewardType type, int value, bool isExtra) {
    switch (type) {
        // Coin rewards are labelled as a time: 30 on the free side reads "30s", 7200 on the
        // premium side reads "120min". The division is whole, so 90 would read "1min".
        case RewardType::Coin: return isExtra ? std::to_string(value / 60) + "min" : std::to_string(value) + "s";
        // The value of a card reward is the id that CollectCallBack looks up, so it must not be
        // printed as an amount.
        case RewardType::ManagerCard:
        case RewardType::Chest: return "+1";
        case RewardType::Chicken:
        case RewardType::Cow:
        // On the premium side an animal's value is not shown as a count; the label stays "+1"
        // whatever it holds.
        case RewardType::Sheep: return isExtra ? "+1" : "+" + std::to_string(value);
        case RewardType::SpeedUp:
        case RewardType::AutoCollect: return std::to_string(value / 60) + "min";
        default: return "+" + std::to_string(value);
    }
}

void SeasonRewardView::Refresh() {
    // A cell that has not been bound yet has no entry; the handlers also call this after a click,
    // so the check belongs here.
    if (!info) return;
    const RefSeasonReward& row = *info->refReward;
    int lv = SeasonMgr::Instance().Lv();
    if (txtLv) txtLv->SetText(std::to_string(row.TargetLv));
    // With level 5, the row for level 6 shows both locks, the row for 5 shows the current line,
    // and the row for 4 shows neither.
    Util::SetActiveExpend(imgLock, lv < row.TargetLv);
    Util::SetActiveExpend(imgLvLock, lv < row.TargetLv);
    Util::SetActiveExpend(curLine, lv == row.TargetLv);
    Util::SetSprite(imgFreeIcon, SeasonMgr::GetIconStr(row.Reward, row.RewardValue, false), "UI");
    Util::SetSprite(imgPremiumIcon, SeasonMgr::GetIconStr(row.ExtraReward, row.ExtraRewardValue, true), "UI");
    if (txtFreeCount) txtFreeCount->SetText(CountText(row.Reward, row.RewardValue, false));
    if (txtPremiumCount) txtPremiumCount->SetText(CountText(row.ExtraReward, row.ExtraRewardValue, true));
    float premiumSize = PremiumIconSize(row.ExtraReward);
    if (imgPremiumIcon) imgPremiumIcon->gameObject()->GetComponent<eng::RectTransform>()->sizeDelta = {premiumSize, premiumSize};
    // The shift uses the same two conditions that show the check mark and the claim button below.
    // Change them together, or a mark will overlap the icon or leave a gap beside it.
    PlaceReward(FreeTr, 80, info->CanGet(false) || info->IsCollected(false));
    PlaceReward(premiumTr, premiumSize, info->CanGet(true) || info->IsCollected(true));
    Util::SetActiveExpend(imgSpecial, row.ExtraReward == RewardType::ManagerCard || IsAnimal(row.ExtraReward));
    Util::SetActiveExpend(imgFreeGet, info->IsCollected(false));
    Util::SetActiveExpend(imgPremiumGet, info->IsCollected(true));
    Util::SetActiveExpend(btnFreeClaim ? btnFreeClaim->gameObject() : nullptr, info->CanGet(false));
    Util::SetActiveExpend(btnPremiumClaim ? btnPremiumClaim->gameObject() : nullptr, info->CanGet(true));
}

void SeasonRewardView::OnClaimClick() {
    isPremium = false;
    SoundMgr::Instance().PlaySound("click");
    // The entry is asked again at the click, since the button shows the state of the last Refresh.
    // The redraw that follows runs whether or not something was taken.
    if (info && info->CanGet(false)) Collect(info, false, PositionOf(FreeTr));
    Refresh();
}

void SeasonRewardView::OnPremiumClaimClick() {
    isPremium = true;
    SoundMgr::Instance().PlaySound("click");
    if (!info || !info->CanGet(true)) return;
    // CanGet(true) can hold without the premium pass, so the button is visible in that case too
    // and the click offers the tip.
    if (SeasonMgr::Instance().IsPremium()) CollectPremium();
    else if (SeasonWindow* window = SeasonWindow::Instance()) window->ShowPermiumRewardTip(info);
}

void SeasonRewardView::CollectPremium() {
    if (info) Collect(info, true, PositionOf(premiumTr));
    Refresh();
}

void SeasonRewardView::Collect(SeasonRewardInfo* info, bool isExtra, const eng::Vec3& pos) {
    const RefSeasonReward* row = info->refReward;
    RewardType type = isExtra ? row->ExtraReward : row->Reward;
    int value = isExtra ? row->ExtraRewardValue : row->RewardValue;
    // Type, value and position are captured by value and the callback is static, so the feedback
    // does not depend on this cell still showing the same row.
    info->Collect(isExtra, [type, value, pos] { CollectCallBack(type, value, pos); });
}

void SeasonRewardView::CollectCallBack(RewardType type, int value, const eng::Vec3& pos) {
    // Limits the number of flying icons, not the reward: 0 gives 1, 5 gives 5 and 250 gives 10.
    int icons = std::clamp(value, 1, 10);
    switch (type) {
        // Uses a fixed 10 icons, because the value of a coin reward is a length of time and not an
        // amount.
        case RewardType::Coin: Send::SendMsg(SendType::ShowFlyCoin, {CurrencyType::Cash, pos, 10}); break;
        case RewardType::Diamond: Send::SendMsg(SendType::ShowFlyCoin, {CurrencyType::Diamond, pos, icons}); break;
        case RewardType::ResearchCoin:
            Send::SendMsg(SendType::ShowFlyCoin, {CurrencyType::ResearchCoin, pos, icons});
            break;
        case RewardType::FreeSpin: SpinMgr::Instance().OpenSpinWindow(); break;
        case RewardType::ManagerCard:
            // Here the value is a card id; an id without a card opens no window.
            if (ManagerCardInfo* card = ManagerCardMgr::Instance().GetCardInfo(value))
                ManagerInfoWindow::OpenWindow(card, false, false);
            break;
        // Chest: the chest window opens for the chest tip of that level once the chest tips
        // exist; until then TipMgr holds none and the grant itself is skipped.
        default: break;
    }
}
