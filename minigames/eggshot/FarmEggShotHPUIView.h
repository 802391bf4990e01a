#pragma once
#include "engine/tween/Tween.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng

// A side's hit-point bar on the fight display: fill and "0.0%" text.
class FarmEggShotHPUIView {
public:
    explicit FarmEggShotHPUIView(eng::GameObject* item);
    void Refresh(double cur, double max, bool anim);

    eng::GameObject* ItemGO = nullptr;
    eng::Image* imgHP = nullptr;
    eng::Text* txtHP = nullptr;
    eng::Tween tweenerImg;
    eng::Tween tweenerTxt;
};
