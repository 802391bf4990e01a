/*
 * Turns a label's string into a texture through the renderer, keeps that texture until something
 * that shapes it changes, and draws it aligned in the element's rectangle. Draw also notes the
 * text version it handled and the size of the block it showed, and DrawnRect answers from those
 * notes. Measures are in screen pixels for the renderer and divided by pixels per unit for
 * placing.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RichText.h"

namespace eng {

// y grows upwards, so row 0 touches the top edge: a block 20 high in a rectangle from 0 to 100
// gets y 80 in row 0, 40 in row 1 and 0 in row 2.
Rect Text::Placed(const Rect& r, glm::vec2 size) const {
    int column = AnchorColumn(alignment);
    int row = AnchorRow(alignment);
    float x = column == 0 ? r.x : column == 1 ? r.x + (r.w - size.x) * 0.5f : r.x + r.w - size.x;
    float y = row == 0 ? r.y + r.h - size.y : row == 1 ? r.y + (r.h - size.y) * 0.5f : r.y;
    return {x, y, size.x, size.y};
}

std::optional<Rect> Text::DrawnRect(const UIDrawState& state) const {
    if (text_.empty() || fontSize <= 0 || DrawColor(state).a <= 0) return std::nullopt;
    if (drawnVersion_ != textVersion_) return state.rect;
    if (!drawnSize_) return std::nullopt;
    return Placed(state.rect, *drawnSize_);
}

void Text::Draw(Renderer& renderer, const UIDrawState& state) {
    drawnVersion_ = textVersion_;
    drawnSize_.reset();
    if (text_.empty() || fontSize <= 0) return;
    Rect r = state.rect;
    float ppu = state.pixelsPerUnit > 0 ? state.pixelsPerUnit : 1.0f;
    int column = AnchorColumn(alignment);
    Color base = color * tint();
    int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * ppu)));
    int maxWidth = horizontalOverflow == HorizontalOverflow::Wrap ? std::max(1, static_cast<int>(r.w * ppu)) : 0;
    // Alpha is left out of the key because the text is rasterised opaque and the alpha is applied
    // when the texture is drawn.
    bool same = hasCache_ && cachedKey_.text == text_ && cachedKey_.pixelSize == pixelSize &&
                cachedKey_.maxWidth == maxWidth && cachedKey_.align == column &&
                cachedKey_.lineSpacing == lineSpacing && cachedKey_.rich == richText && cachedKey_.r == base.r &&
                cachedKey_.g == base.g && cachedKey_.b == base.b;
    if (!same) {
        TextRequest request;
        Color opaque = base.WithAlpha(1.0f);
        request.runs = richText ? RichText::Parse(text_, opaque) : std::vector<TextRun>{{text_, opaque}};
        request.pixelSize = pixelSize;
        request.maxWidth = maxWidth;
        request.align = static_cast<TextAlign>(column);
        request.lineSpacing = lineSpacing;
        cached_ = renderer.RenderText(request);
        cachedKey_ = {text_, pixelSize, maxWidth, column, lineSpacing, richText, base.r, base.g, base.b};
        hasCache_ = true;
        ++renderCount_;
    }
    if (!cached_.texture) return;
    float texW = static_cast<float>(cached_.texture->width());
    float texH = static_cast<float>(cached_.texture->height());
    float shownH = texH;
    // Shows whole lines: with 50 pixels of room and lines of 20, two lines fit and 40 pixels are
    // drawn. The half pixel absorbs rounding.
    if (verticalOverflow == VerticalOverflow::Truncate && texH > r.h * ppu + 0.5f && cached_.lineHeight > 0) {
        int lines = static_cast<int>((r.h * ppu + 0.5f) / static_cast<float>(cached_.lineHeight));
        shownH = static_cast<float>(std::min(cached_.lineCount, lines) * cached_.lineHeight);
        if (shownH <= 0) return;
    }
    drawnSize_ = glm::vec2(texW / ppu, shownH / ppu);
    Color c = Color::White().WithAlpha(base.a * state.alpha);
    DrawRect(renderer, state, cached_.texture.get(), {0, 0, texW, shownH}, Placed(r, *drawnSize_), c);
}

}  // namespace eng
