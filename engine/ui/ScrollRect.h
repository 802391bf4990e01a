#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UIEvent.h"

namespace eng {

class RectTransform;

// Drags its content (contentPath) inside the viewport (viewportPath, else itself), with
// inertia after release. Elastic lets the content go past the edges and springs back,
// Clamped stops it there, Unrestricted never holds it. onValueChanged gets the normalised
// position (0..1 on each axis; y 1 is the top) whenever the content moved.
class ScrollRect : public Component, public PointerHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };
    std::string contentPath;
    std::string viewportPath;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    UIEvent<glm::vec2> onValueChanged;

    RectTransform* content() const;
    GameObject* viewport() const;
    glm::vec2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = glm::vec2(0.0f); }
    bool dragging() const { return dragging_; }

    glm::vec2 normalizedPosition();
    void SetNormalizedPosition(glm::vec2 position);
    float verticalNormalizedPosition() { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }
    float horizontalNormalizedPosition() { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalizedPosition().y}); }

    bool HandlesPointer(PointerEventType type) const override;
    void OnPointerEvent(PointerEventType type, PointerEventData& data) override;

    // Content bounds in viewport space, and the view rectangle.
    Rect ContentBounds() const;
    Rect ViewBounds() const;
    // How far the content must move to be back inside the view (zero when inside).
    glm::vec2 Offset(glm::vec2 delta) const;

protected:
    void LateUpdate() override;

private:
    bool SetContentPosition(glm::vec2 position);
    glm::vec2 ContentPosition() const;
    void Notify();

    glm::vec2 velocity_{0.0f};
    glm::vec2 pointerStart_{0.0f};
    glm::vec2 contentStart_{0.0f};
    glm::vec2 prevPosition_{0.0f};
    glm::vec2 springVelocity_{0.0f};
    bool dragging_ = false;
    bool hasPrev_ = false;
};

}  // namespace eng
