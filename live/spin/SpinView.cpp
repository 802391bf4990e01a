/*
 * Binds one wheel child to a prize, showing its icon and amount and turning it to its place.
 */
#include "live/spin/SpinView.h"

#include <cmath>

#include "economy/AcNumMgr.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/util/ToolMgr.h"
#include "live/spin/SpinInfo.h"
#include "framework/window/WindowControls.h"

SpinView::SpinView(eng::GameObject* object) : go(object) {
    WindowControls c(object);
    imgIcon = c.Get<eng::Image>("Image");
    txtCount = c.Get<eng::Text>("Text");
}

// The info is read at once and must not be null; the view keeps the pointer without owning it.
// Only coins and diamonds change the icon and text, other kinds leave them as they are.
void SpinView::SetData(SpinInfo* info, float sliceAngle) {
    spinInfo = info;
    angle = sliceAngle;
    go->transform().SetLocalEulerAngles({0, 0, angle});
    double prize = info->GetRewardValue();
    if (info->rewardType == RewardType::Coin) {
        ToolMgr::SetSprite(imgIcon, "coin_02", "UI");
        if (txtCount) txtCount->SetText(AcNumMgr::ACNum(prize, false, 3));
    } else if (info->rewardType == RewardType::Diamond) {
        ToolMgr::SetSprite(imgIcon, "diamond_11", "UI");
        // Rounded to a whole number first, since to_string on a double would print 50 as
        // "50.000000".
        if (txtCount) txtCount->SetText(std::to_string(static_cast<long long>(std::llround(prize))));
    }
    go->SetActive(true);
}
