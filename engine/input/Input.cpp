/*
 * Turns queued pointer events into state that holds for a whole frame. Install hooks BeginFrame in
 * before the updates; it clears the last frame's press and release flags, then takes events until
 * a second press or release would fall in the same frame. Keys bypass the queue and change at
 * once.
 */
#include "engine/input/Input.h"

#include <cctype>
#include <memory>

#include "engine/runtime/Runtime.h"

namespace eng {

Input* Input::Install(Runtime& runtime) {
    if (Input* existing = runtime.Get<Input>()) return existing;
    Input* input = runtime.Set(std::make_shared<Input>());
    runtime.AddFrameHook(Runtime::Phase::BeforeUpdate, [input] { input->BeginFrame(); });
    return input;
}

void Input::PushPointer(PointerAction action, glm::vec2 screen) { queue_.push_back({action, screen}); }

void Input::PushKey(char key, bool down) {
    char k = static_cast<char>(std::tolower(static_cast<unsigned char>(key)));
    if (down) {
        keys_.insert(k);
    } else {
        keys_.erase(k);
    }
}

bool Input::GetKey(char key) const {
    return keys_.count(static_cast<char>(std::tolower(static_cast<unsigned char>(key)))) > 0;
}

void Input::BeginFrame() {
    previous_ = position_;
    downThisFrame_ = false;
    upThisFrame_ = false;
    backThisFrame_ = backQueued_;
    backQueued_ = false;
    while (!queue_.empty()) {
        Event e = queue_.front();
        if (e.action == PointerAction::Down) {
            if (held_) {  // a missed release: end the old press first
                if (downThisFrame_ || upThisFrame_) break;
                held_ = false;
                upThisFrame_ = true;
                // The Down stays queued: this frame reports the release, the next one the new
                // press.
                break;
            }
            if (downThisFrame_ || upThisFrame_) break;
            held_ = true;
            downThisFrame_ = true;
        } else if (e.action == PointerAction::Up) {
            if (!held_) {
                // A release with no press held is dropped and does not move the pointer.
                queue_.pop_front();
                continue;
            }
            // With Down, Move, Up queued, one frame takes the Down and the Move; the Up waits for
            // the next.
            if (downThisFrame_ || upThisFrame_) break;
            held_ = false;
            upThisFrame_ = true;
        }
        position_ = e.pos;
        queue_.pop_front();
    }
}

}  // namespace eng
