/*
 * Drives the UI from scripts in two ways. Click resolves a node path, checks that the node is
 * visible and interactable, and presses it through the UISystem straight away. Tap and Drag queue
 * pointer events in Input instead, so they take effect over the following frames. Drags run one
 * after another: Step, called at the end of each frame, advances the front plan and starts the
 * next when it finishes.
 */
#include "engine/input/ScriptedInput.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UISystem.h"

namespace eng {

ScriptedInput* ScriptedInput::Install(Runtime& runtime) {
    if (auto* existing = runtime.Get<ScriptedInput>()) return existing;
    Input* input = Input::Install(runtime);
    UISystem* ui = runtime.Get<UISystem>();
    if (!ui) {
        Log::Error("ScriptedInput needs the UISystem");
        return nullptr;
    }
    ScriptedInput* scripted = runtime.Set(std::make_shared<ScriptedInput>(*input, *ui));
    // At the end of a frame, so the next frame's input sees the events.
    Runtime* rt = &runtime;
    runtime.AddFrameHook(Runtime::Phase::EndOfFrame,
                         [scripted, rt] { scripted->Step(rt->clock().unscaledDeltaTime()); });
    return scripted;
}

glm::vec2 ScriptedInput::ToScreen(glm::vec2 reference) const {
    glm::vec2 screen = ui_.screenSize();
    // On a 1500 by 3000 screen the scale is 2, so reference (375, 100) becomes (750, 2800): y is
    // flipped because Input counts it from the bottom.
    float scale = screen.x / 750.0f;
    return {reference.x * scale, screen.y - reference.y * scale};
}

GameObject* ScriptedInput::Resolve(const std::string& path) const {
    auto slash = path.find('/');
    std::string head = path.substr(0, slash);
    std::string rest = slash == std::string::npos ? std::string() : path.substr(slash + 1);
    auto below = [&](GameObject* base) { return rest.empty() ? base : base->Find(rest); };
    // Canvases as of the last layout, front first: the visible match wins.
    const auto& canvases = ui_.canvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        GameObject* canvas = (*it)->gameObject();
        if (canvas->name() == head) {
            // A match on the first name alone is not enough: if the rest of the path is not found
            // below it, the search goes on.
            if (GameObject* found = below(canvas)) return found;
        }
        for (int i = canvas->childCount() - 1; i >= 0; --i) {
            GameObject* window = canvas->GetChild(i);
            if (window->destroyed() || (window->name() != head && window->name() != "Win_" + head)) continue;
            if (GameObject* found = below(window)) return found;
        }
    }
    return nullptr;
}

bool ScriptedInput::Click(const std::string& path) {
    // Resolve walks the canvases of the last layout, so the layout is refreshed first.
    ui_.Layout();
    GameObject* node = Resolve(path);
    if (!node) {
        Log::Error("click " + path + ": no such node in an open window or canvas");
        return false;
    }
    bool hidden = !node->activeInHierarchy();
    bool blocked = false;
    // Groups on the node and on its ancestors all count; disabled groups are passed over.
    for (GameObject* o = node; o && !hidden; o = o->parent()) {
        auto* group = o->GetComponent<CanvasGroup>();
        if (!group || !group->enabled()) continue;
        if (group->alpha <= 0) hidden = true;
        if (!group->blocksRaycasts) blocked = true;
    }
    if (hidden) {
        Log::Error("click " + path + ": the node is hidden");
        return false;
    }
    GameObject* target = UISystem::FindHandler(node, PointerEventType::PointerClick);
    if (!target) {
        Log::Error("click " + path + ": nothing to press there");
        return false;
    }
    // The handler's own Selectable decides, not the node's; a handler without one passes unless a
    // group blocks it.
    auto* selectable = target->GetComponent<Selectable>();
    if (blocked || (selectable && !selectable->IsInteractable())) {
        Log::Error("click " + path + ": the button is not interactable");
        return false;
    }
    ui_.Click(*node);
    return true;
}

void ScriptedInput::Tap(float x, float y) {
    glm::vec2 p = ToScreen({x, y});
    input_.PushPointer(Input::PointerAction::Move, p);
    input_.PushPointer(Input::PointerAction::Down, p);
    input_.PushPointer(Input::PointerAction::Up, p);
}

void ScriptedInput::Drag(float x1, float y1, float x2, float y2, double duration) {
    drags_.push_back({ToScreen({x1, y1}), ToScreen({x2, y2}), duration > 0 ? duration : 0.0});
    // With no other drag waiting, the press is queued at once; otherwise this drag starts when the
    // one ahead ends.
    if (drags_.size() == 1) Step(0);
}

void ScriptedInput::Step(double dt) {
    if (drags_.empty()) return;
    DragPlan& d = drags_.front();
    if (!d.started) {
        d.started = true;
        input_.PushPointer(Input::PointerAction::Move, d.from);
        input_.PushPointer(Input::PointerAction::Down, d.from);
        return;
    }
    d.elapsed += dt;
    // A zero duration goes straight to the end and is never divided by. For 0.2 seconds, an
    // elapsed 0.05 gives t = 0.25, a quarter of the way.
    double t = d.duration <= 0 ? 1.0 : std::min(1.0, d.elapsed / d.duration);
    glm::vec2 p = d.from + (d.to - d.from) * static_cast<float>(t);
    input_.PushPointer(Input::PointerAction::Move, p);
    if (t >= 1.0) {
        input_.PushPointer(Input::PointerAction::Up, p);
        drags_.pop_front();
        // From here d refers to the removed plan and must not be used. Step(0) queues the next
        // drag's press behind this release.
        if (!drags_.empty()) Step(0);
    }
}

}  // namespace eng
