#include "engine/ui/RawImage.h"

namespace eng {

void RawImage::Draw(Renderer& renderer, const UIDrawState& state) {
    Color c = DrawColor(state);
    if (!texture) {
        DrawRect(renderer, state, nullptr, {}, state.rect, c);
        return;
    }
    float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
    // uvRect is y-up like the rectangle; texture rows run downwards.
    PixelRect src{uvRect.x * tw, (1.0f - uvRect.y - uvRect.h) * th, uvRect.w * tw, uvRect.h * th};
    DrawRect(renderer, state, texture.get(), src, state.rect, c);
}

}  // namespace eng
