#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

constexpr float kPi = 3.14159265358979f;

// Where a ray from the centre of r at angle a leaves the rectangle.
glm::vec2 EdgePoint(const Rect& r, float a) {
    glm::vec2 d(std::cos(a), std::sin(a));
    glm::vec2 half = r.size() * 0.5f;
    float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
    float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
    return r.center() + d * std::min(tx, ty);
}

}  // namespace

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetNativeSize() {
    if (!sprite_) return;
    if (auto* rt = gameObject()->GetComponent<RectTransform>()) rt->SetSize({sprite_->width(), sprite_->height()});
}

void Image::Draw(Renderer& renderer, const UIDrawState& state) {
    Rect r = state.rect;
    Color c = DrawColor(state);
    if (type == Type::Sliced && sprite_ && sprite_->border != glm::vec4(0.0f)) {
        DrawSliced(renderer, state, r, c);
    } else if (type == Type::Filled) {
        DrawFilled(renderer, state, r, c);
    } else {
        const Texture* tex = sprite_ ? sprite_->texture.get() : nullptr;
        DrawRect(renderer, state, tex, {0, 0, sprite_ ? sprite_->width() : 0, sprite_ ? sprite_->height() : 0}, r, c);
    }
}

void Image::DrawSliced(Renderer& renderer, const UIDrawState& state, const Rect& r, Color c) {
    float tw = sprite_->width(), th = sprite_->height();
    glm::vec4 b = sprite_->border;  // left, bottom, right, top
    // Borders shrink together when the element is smaller than they are.
    float sx = b.x + b.z > r.w && b.x + b.z > 0 ? r.w / (b.x + b.z) : 1.0f;
    float sy = b.y + b.w > r.h && b.y + b.w > 0 ? r.h / (b.y + b.w) : 1.0f;
    float xs[4] = {r.x, r.x + b.x * sx, r.x + r.w - b.z * sx, r.x + r.w};
    float ys[4] = {r.y, r.y + b.y * sy, r.y + r.h - b.w * sy, r.y + r.h};
    float us[4] = {0, b.x, tw - b.z, tw};
    float vs[4] = {th, th - b.y, b.w, 0};  // texture rows run downwards
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            Rect cell{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            PixelRect src{us[col], vs[row + 1], us[col + 1] - us[col], vs[row] - vs[row + 1]};
            // A middle squeezed to nothing by shrunk borders would still paint a hairline.
            if (cell.w < 1e-3f || cell.h < 1e-3f) continue;
            // Borders that meet inside the sprite leave the middle no texels: it stretches the seam's.
            if (src.w <= 0) src = {std::min(src.x, tw - 1), src.y, 1, src.h};
            if (src.h <= 0) src = {src.x, std::min(src.y, th - 1), src.w, 1};
            if (src.w <= 0 || src.h <= 0) continue;
            DrawRect(renderer, state, sprite_->texture.get(), src, cell, c);
        }
    }
}

void Image::DrawFilled(Renderer& renderer, const UIDrawState& state, const Rect& r, Color c) {
    if (fillAmount_ <= 0) return;
    if (fillMethod == FillMethod::Radial360) {
        DrawRadial(renderer, state, r, c);
        return;
    }
    const Texture* tex = sprite_ ? sprite_->texture.get() : nullptr;
    float tw = sprite_ ? sprite_->width() : 0, th = sprite_ ? sprite_->height() : 0;
    float f = fillAmount_;
    Rect part = r;
    PixelRect src{0, 0, tw, th};
    if (fillMethod == FillMethod::Horizontal) {
        part.w = r.w * f;
        src.w = tw * f;
        if (fillOrigin == 1) {
            part.x = r.x + r.w - part.w;
            src.x = tw - src.w;
        }
    } else {
        part.h = r.h * f;
        src.h = th * f;
        if (fillOrigin == 1) {
            part.y = r.y + r.h - part.h;
        } else {
            src.y = th - src.h;
        }
    }
    DrawRect(renderer, state, tex, src, part, c);
}

void Image::DrawRadial(Renderer& renderer, const UIDrawState& state, const Rect& r, Color c) {
    if (r.w <= 0 || r.h <= 0) return;
    static constexpr float kStart[4] = {-kPi / 2, 0, kPi / 2, kPi};
    float a0 = kStart[std::clamp(fillOrigin, 0, 3)];
    float dir = fillClockwise ? -1.0f : 1.0f;
    float sweep = fillAmount_ * 2 * kPi;
    // Corners inside the sweep, in sweep order.
    std::vector<float> offsets;
    for (glm::vec2 k : {glm::vec2(1, 1), glm::vec2(-1, 1), glm::vec2(-1, -1), glm::vec2(1, -1)}) {
        float ang = std::atan2(k.y * r.h, k.x * r.w);
        float d = std::fmod((ang - a0) * dir + 4 * kPi, 2 * kPi);
        if (d > 0 && d < sweep) offsets.push_back(d);
    }
    std::sort(offsets.begin(), offsets.end());
    std::vector<glm::vec2> pos{r.center(), EdgePoint(r, a0)};
    for (float d : offsets) pos.push_back(EdgePoint(r, a0 + d * dir));
    pos.push_back(EdgePoint(r, a0 + sweep * dir));
    std::vector<glm::vec2> uv;
    // Edge points found by trigonometry can land a rounding error outside the rectangle, and a
    // textured mesh with any uv outside [0, 1] is refused whole.
    for (auto p : pos) uv.push_back(glm::clamp(glm::vec2((p.x - r.x) / r.w, 1.0f - (p.y - r.y) / r.h), 0.0f, 1.0f));
    std::vector<int> idx;
    for (int i = 1; i + 1 < static_cast<int>(pos.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
    DrawMesh(renderer, state, sprite_ ? sprite_->texture.get() : nullptr, pos, uv, idx, c);
}

}  // namespace eng
