#pragma once
#include <deque>
#include <string>

#include <glm/glm.hpp>

namespace eng {

class GameObject;
class Input;
class Runtime;
class UISystem;

// Input for tests and the headless runner, fed into the same Input the SDL events feed.
// Tap and drag coordinates are reference-canvas units: 750 across the screen's width,
// origin at the top-left corner, y down (a 750-wide screenshot's pixel coordinates).
class ScriptedInput {
public:
    // Needs the UISystem installed; adds the service and its per-frame step.
    static ScriptedInput* Install(Runtime& runtime);

    ScriptedInput(Input& input, UISystem& ui) : input_(input), ui_(ui) {}

    // Presses the button at a node path now: "MainWindow/btnCollect" looks for "btnCollect"
    // under the window object "Win_MainWindow" (or "MainWindow") on any canvas; a path may
    // also start with a canvas's own name. False, with an error line, when the path does not
    // resolve or the node is hidden, not interactable or has nothing to press.
    bool Click(const std::string& path);
    // Press and release at a point (over two frames).
    void Tap(float x, float y);
    // Press at the start, move evenly to the end over the duration (unscaled seconds), release.
    void Drag(float x1, float y1, float x2, float y2, double duration);
    // A drag is still under way.
    bool busy() const { return !drags_.empty(); }

    // Resolves a click path the way Click does; nullptr when nothing matches.
    GameObject* Resolve(const std::string& path) const;
    void Step(double dt);

private:
    struct DragPlan {
        glm::vec2 from, to;
        double duration;
        double elapsed = 0;
        bool started = false;
    };
    glm::vec2 ToScreen(glm::vec2 reference) const;

    Input& input_;
    UISystem& ui_;
    std::deque<DragPlan> drags_;
};

}  // namespace eng
