/*
 * Binds rewards to cells of two layouts. The constructors find the controls, while the shared
 * SetReward fills them and sets visibility.
 */
#include "live/shop/RewardCell.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/util/Util.h"
#include "live/shop/SpecialReward.h"

void RewardCell::SetReward(const SpecialReward* _reward) {
    reward = _reward;
    // A null reward skips the texts and only hides the cell, so the old text and sprite stay until
    // the next reward.
    if (reward) {
        if (txt) txt->SetText(reward->RewardText());
        Util::SetSprite(icon, reward->iconStr, "UI", false);
    }
    if (go) go->SetActive(reward != nullptr);
}

IAPPackageRewardView::IAPPackageRewardView(eng::GameObject* cell) {
    go = cell;
    txt = cell ? cell->GetComponent<eng::Text>() : nullptr;
    icon = Util::GetChildControl<eng::Image>(cell, "Image");
    // Hidden until SetReward supplies a reward.
    if (go) go->SetActive(false);
}

ShopIAPRewardView::ShopIAPRewardView(eng::GameObject* cell) {
    go = cell;
    txt = Util::GetChildControl<eng::Text>(cell, "Text");
    icon = Util::GetChildControl<eng::Image>(cell, "icon");
}
