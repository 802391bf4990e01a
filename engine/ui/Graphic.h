#pragma once
#include <optional>
#include <span>

#include <glm/glm.hpp>

#include "engine/render/Color.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace eng {

// Where and how a graphic is drawn this frame; filled by the UISystem's layout pass.
struct UIDrawState {
    glm::mat4 toPixels{1.0f};  // local units -> output pixels (origin top-left, y down)
    Rect rect;                 // the element's rectangle in its own space
    float alpha = 1.0f;        // product of the canvas groups above
    std::optional<PixelRect> clip;
    float pixelsPerUnit = 1.0f;
};

// A drawable interface element; also what the pointer hits (when raycastTarget is set).
class Graphic : public Component {
public:
    Graphic() {
        affectsLayout_ = true;
        drawnByInterface_ = true;
    }
    Color color = Color::White();
    bool raycastTarget = true;

    // The element's rectangle in its own space.
    Rect rect() const;
    // Multiplied into the colour when drawn (button transitions).
    void SetTint(Color tint) { tint_ = tint; }
    Color tint() const { return tint_; }

    virtual void Draw(Renderer& renderer, const UIDrawState& state) = 0;
    // The part of its rectangle (own space) that shows something when drawn with the state;
    // nullopt when nothing shows (fully transparent).
    virtual std::optional<Rect> DrawnRect(const UIDrawState& state) const;

protected:
    Color DrawColor(const UIDrawState& state) const;
    // Draws part of a texture (src in texture pixels) over a local rectangle.
    static void DrawRect(Renderer& renderer, const UIDrawState& state, const Texture* texture, const PixelRect& src,
                         const Rect& local, Color color);
    // Triangles in local units with uv in [0, 1].
    static void DrawMesh(Renderer& renderer, const UIDrawState& state, const Texture* texture,
                         std::span<const glm::vec2> local, std::span<const glm::vec2> uv, std::span<const int> indices,
                         Color color);

private:
    Color tint_ = Color::White();
};

}  // namespace eng
