#pragma once
#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace eng {

// A texture (a render target, say) over the element's rectangle; uvRect picks the part shown.
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    Rect uvRect{0, 0, 1, 1};

    void Draw(Renderer& renderer, const UIDrawState& state) override;
};

}  // namespace eng
