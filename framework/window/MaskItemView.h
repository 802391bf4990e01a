#pragma once
#include "engine/render/Color.h"
#include "engine/tween/Tween.h"

namespace eng {
class GameObject;
class Image;
}  // namespace eng

enum class UIMaskState { None = 0, Use = 1 };

// One dimming mask of the window manager's pool: drawn directly behind the window it serves.
class MaskItemView {
public:
    explicit MaskItemView(eng::GameObject* go);

    // Places the mask behind the window, under the window's canvas, and marks it used.
    void SetData(eng::GameObject& window);
    // Fades in from hideColor to maskColor (show) or out to hideColor, on scaled time.
    void ChangeColor(bool show, float time);
    // Frees the mask for the next window.
    void ClearData();

    eng::GameObject* ItemGO = nullptr;
    eng::Image* imgMask = nullptr;
    eng::Color maskColor;
    eng::Color hideColor;
    UIMaskState State = UIMaskState::None;

private:
    eng::Tween fade_;
};
