/*
 * Supplies drawable elements with their final colour and with helpers that carry local geometry
 * through the state's toPixels matrix to the renderer. DrawRect snaps upright rectangles to whole
 * pixels and hands rotated or mirrored ones to DrawMesh as two triangles.
 */
#include "engine/ui/Graphic.h"

#include <cmath>

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

Rect Graphic::rect() const {
    if (auto* rt = gameObject()->GetComponent<RectTransform>()) return rt->rect();
    return RectTransform::RectOf(gameObject());
}

std::optional<Rect> Graphic::DrawnRect(const UIDrawState& state) const {
    if (DrawColor(state).a <= 0) return std::nullopt;
    return state.rect;
}

Color Graphic::DrawColor(const UIDrawState& state) const {
    Color c = color * tint_;
    c.a *= state.alpha;
    return c;
}

void Graphic::DrawRect(Renderer& renderer, const UIDrawState& state, const Texture* texture, const PixelRect& src,
                       const Rect& local, Color color) {
    if (local.w <= 0 || local.h <= 0 || color.a <= 0) return;
    const glm::mat4& m = state.toPixels;
    // glm indexes by column first, so m[0][1] and m[1][0] are the rotation and skew terms. A
    // negative m[0][0] mirrors horizontally, which the mesh path below can draw.
    bool axisAligned = m[0][1] == 0.0f && m[1][0] == 0.0f && m[0][0] > 0.0f;
    if (axisAligned) {
        glm::vec4 a = m * glm::vec4(local.x, local.y + local.h, 0, 1);  // top-left on screen
        glm::vec4 b = m * glm::vec4(local.x + local.w, local.y, 0, 1);
        // Edges on whole pixels, so neighbouring parts (a sliced sprite's cells) meet without a gap.
        float x0 = std::round(a.x), y0 = std::round(a.y), x1 = std::round(b.x), y1 = std::round(b.y);
        // A positive height means no vertical mirroring. A rectangle that rounds away is dropped,
        // not passed on as a mesh: x from 10.1 to 10.4 gives x0 = x1 = 10.
        if (b.y - a.y > 0) {
            if (x1 > x0 && y1 > y0) renderer.DrawTexture(texture, src, {x0, y0, x1 - x0, y1 - y0}, color);
            return;
        }
    }
    // Without a texture the divisor is 1, which keeps the uv division below from dividing by zero.
    float tw = texture ? static_cast<float>(texture->width()) : 1.0f;
    float th = texture ? static_cast<float>(texture->height()) : 1.0f;
    glm::vec2 pos[4] = {{local.x, local.y}, {local.x + local.w, local.y}, {local.x + local.w, local.y + local.h},
                        {local.x, local.y + local.h}};
    float u0 = src.x / tw, u1 = (src.x + src.w) / tw, v0 = src.y / th, v1 = (src.y + src.h) / th;
    // Texture rows run down while local y runs up, so the two bottom corners take v1, the larger
    // v.
    glm::vec2 uv[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    DrawMesh(renderer, state, texture, pos, uv, idx, color);
}

void Graphic::DrawMesh(Renderer& renderer, const UIDrawState& state, const Texture* texture,
                       std::span<const glm::vec2> local, std::span<const glm::vec2> uv, std::span<const int> indices,
                       Color color) {
    if (color.a <= 0) return;
    std::vector<Vertex> vertices;
    vertices.reserve(local.size());
    // uv is read with the same index as local, so it needs at least as many entries.
    for (size_t i = 0; i < local.size(); ++i) {
        glm::vec4 p = state.toPixels * glm::vec4(local[i], 0, 1);
        vertices.push_back({{p.x, p.y}, color, uv[i]});
    }
    renderer.DrawGeometry(texture, vertices, indices);
}

}  // namespace eng
