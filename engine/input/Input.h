#pragma once
#include <deque>
#include <set>

#include <glm/glm.hpp>

namespace eng {

class Runtime;

// One primary pointer (mouse or the first touch) and a few keys, as the frame sees them.
// Positions are screen pixels with the origin at the bottom-left corner and y up.
// Events queue up between frames; BeginFrame applies them, at most one press and one
// release per frame, so a press and release that come together span two frames.
class Input {
public:
    enum class PointerAction { Down, Move, Up };

    // Adds the service to the runtime and applies the queue at the start of every frame.
    static Input* Install(Runtime& runtime);

    void PushPointer(PointerAction action, glm::vec2 screen);
    void PushBack() { backQueued_ = true; }
    // Letters 'a'..'z' (either case).
    void PushKey(char key, bool down);

    void BeginFrame();

    bool GetPointerDown() const { return downThisFrame_; }
    bool GetPointer() const { return held_; }
    bool GetPointerUp() const { return upThisFrame_; }
    glm::vec2 pointerPosition() const { return position_; }
    // Movement of the pointer during this frame.
    glm::vec2 pointerDelta() const { return position_ - previous_; }
    bool GetBackKeyDown() const { return backThisFrame_; }
    bool GetKey(char key) const;

private:
    struct Event {
        PointerAction action;
        glm::vec2 pos;
    };
    std::deque<Event> queue_;
    std::set<char> keys_;
    glm::vec2 position_{0.0f};
    glm::vec2 previous_{0.0f};
    bool held_ = false;
    bool downThisFrame_ = false;
    bool upThisFrame_ = false;
    bool backQueued_ = false;
    bool backThisFrame_ = false;
};

}  // namespace eng
