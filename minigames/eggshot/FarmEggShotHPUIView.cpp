/*
 * Finds a bar's fill image and percent text under its item and shows current over maximum hit
 * points on both, either at once or by a short tween.
 */
#include "minigames/eggshot/FarmEggShotHPUIView.h"

#include <cstdio>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/util/Util.h"

namespace {

// Takes a ratio, not a percentage: 0.256 becomes "25.6%".
std::string Percent(float v) {
    char text[32];
    std::snprintf(text, sizeof(text), "%.1f%%", v * 100);
    return text;
}

}  // namespace

FarmEggShotHPUIView::FarmEggShotHPUIView(eng::GameObject* item) : ItemGO(item) {
    imgHP = Util::GetChildControl<eng::Image>(item, "bgPower/imgFill");
    txtHP = Util::GetChildControl<eng::Text>(item, "bgPower/txtPower");
}

void FarmEggShotHPUIView::Refresh(double cur, double max, bool anim) {
    // A maximum of 0 or less gives an empty bar and avoids dividing by zero.
    float v = max > 0 ? static_cast<float>(cur / max) : 0;
    if (!imgHP || !txtHP) return;
    if (!anim) {
        imgHP->SetFillAmount(v);
        txtHP->SetText(Percent(v));
        return;
    }
    // Tweens still running would go on writing the bar against the new ones.
    if (tweenerImg.active()) tweenerImg.Kill();
    if (tweenerTxt.active()) tweenerTxt.Kill();
    // Starting from the fill on screen keeps an interrupted animation from jumping.
    float from = imgHP->fillAmount();
    eng::Image* img = imgHP;
    eng::Text* txt = txtHP;
    tweenerImg = eng::Tween::Value(from, v, 0.4f, [img](float f) { img->SetFillAmount(f); }).SetLink(ItemGO);
    tweenerTxt = eng::Tween::Value(from, v, 0.4f, [txt](float f) { txt->SetText(Percent(f)); }).SetLink(ItemGO);
}
