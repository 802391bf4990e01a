/*
 * Offers the premium side of one reward row in exchange for a rewarded video. ShowTip stores the
 * row and fills the icon and count, OnADClick tests the row and claims it through
 * SeasonRewardView::Collect, and Hide drops the row again. Init has to run first, since it finds
 * the controls and hooks up the buttons.
 */
#include "live/season/SeasonPermiumRewardTipPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/util/Util.h"
#include "live/season/SeasonMgr.h"
#include "live/season/SeasonRewardInfo.h"
#include "live/season/SeasonRewardView.h"
#include "platform/ads/TavoAdMgr.h"

void SeasonPermiumRewardTipPanel::Init() {
    eng::GameObject* root = gameObject();
    imgIcon = Util::GetChildControl<eng::Image>(root, "BG/icon");
    txtCount = Util::GetChildControl<eng::Text>(root, "BG/txtCount");
    btnAD = Util::GetChildControl<eng::Button>(root, "BG/btnAD");
    btnClose = Util::GetChildControl<eng::Button>(root, "BG/btnClose");
    // Keeps the icon's own size, so that ShowTip can restore it after a row that used 150 by 150.
    if (imgIcon) iconSize = imgIcon->gameObject()->GetComponent<eng::RectTransform>()->sizeDelta;
    Util::AddListener(btnAD, [this] { OnADClick(); });
    Util::AddListener(btnClose, [this] { Hide(); });
    Hide();
}

void SeasonPermiumRewardTipPanel::ShowTip(SeasonRewardInfo* info) {
    rewardInfo = info;
    if (!info) return;
    const RefSeasonReward& row = *info->refReward;
    Util::SetSprite(imgIcon, SeasonMgr::GetIconStr(row.ExtraReward, row.ExtraRewardValue, false), "UI");
    if (imgIcon) {
        bool big = row.ExtraReward == RewardType::Diamond || row.ExtraReward == RewardType::ResearchCoin ||
                   row.ExtraReward == RewardType::FreeSpin;
        imgIcon->gameObject()->GetComponent<eng::RectTransform>()->sizeDelta = big ? glm::vec2(150, 150) : iconSize;
    }
    // For these two types the value is an id that GetReward looks up, not an amount. A chest row
    // with value 3 therefore shows "+1", while a diamond row with value 50 shows "+50".
    bool single = row.ExtraReward == RewardType::ManagerCard || row.ExtraReward == RewardType::Chest;
    if (txtCount) txtCount->SetText(single ? "+1" : "+" + std::to_string(row.ExtraRewardValue));
    gameObject()->SetActive(true);
}

// The video is played only for a row whose premium side can still be taken, and the row is
// tested again when the video pays: a reset or another claim may have come in between.
void SeasonPermiumRewardTipPanel::OnADClick() {
    if (!rewardInfo || !rewardInfo->CanGet(true)) {
        Hide();
        return;
    }
    TavoAdMgr::Instance().ShowRewardAD(ADType::SeasonPermium, [this] {
        if (rewardInfo && rewardInfo->CanGet(true))
            SeasonRewardView::Collect(rewardInfo, true, imgIcon ? imgIcon->transform().position() : eng::Vec3(0.0f));
        // Comes last because Hide clears rewardInfo, which the claim above still needs.
        Hide();
    });
}

void SeasonPermiumRewardTipPanel::Hide() {
    rewardInfo = nullptr;
    gameObject()->SetActive(false);
}
