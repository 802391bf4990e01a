#pragma once
#include <glm/glm.hpp>

namespace eng {

class GameObject;

enum class PointerEventType { PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag };

// The pointer as the event handlers see it; positions in screen pixels (origin bottom-left).
struct PointerEventData {
    glm::vec2 position{0.0f};
    glm::vec2 pressPosition{0.0f};
    glm::vec2 delta{0.0f};
    GameObject* pressed = nullptr;   // the object the press went to
    GameObject* hovered = nullptr;   // the topmost object hit at this position
    bool dragging = false;
};

// A component that takes pointer events. The event system sends each event to the
// nearest object (the hit one or an ancestor) with a handler for it, to all its handlers.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual bool HandlesPointer(PointerEventType type) const = 0;
    virtual void OnPointerEvent(PointerEventType type, PointerEventData& data) = 0;
};

}  // namespace eng
