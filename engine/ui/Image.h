#pragma once
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace eng {

// A sprite (or, without one, a plain rectangle of its colour), drawn whole, nine-sliced
// or filled part-way (a progress bar or a radial timer).
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    bool fillClockwise = true;

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    // Sizes the element to the sprite's pixel size (one unit per pixel).
    void SetNativeSize();

    void Draw(Renderer& renderer, const UIDrawState& state) override;

private:
    void DrawSliced(Renderer& renderer, const UIDrawState& state, const Rect& r, Color c);
    void DrawFilled(Renderer& renderer, const UIDrawState& state, const Rect& r, Color c);
    void DrawRadial(Renderer& renderer, const UIDrawState& state, const Rect& r, Color c);

    std::shared_ptr<Sprite> sprite_;
    float fillAmount_ = 1.0f;
};

}  // namespace eng
