#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"

namespace eng {

class Clock;

// The loaded scene: root objects, and every component in creation order, which is the
// order of their per-frame hooks. A hook that throws is logged and the frame goes on.
// The phases walk kept lists in creation order: the live components with an update hook,
// with a late update hook, and with routines. A component that comes on, goes off, starts
// routines or turns out to have no hook is noted, and the lists take in the noted ones
// before the next phase: components added by a hook first run in the next phase.
class Scene {
public:
    Scene() = default;
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    const std::vector<std::shared_ptr<GameObject>>& roots() const { return roots_; }
    // Root object (or its descendant) by slash path; inactive objects included.
    GameObject* Find(std::string_view path) const;

    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto& weak : components_) {
            auto c = weak.lock();
            if (!c || c->destroyed()) continue;
            if (!includeInactive && !c->isActiveAndEnabled()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }

    // Frame phases, called by the runtime.
    void Update();
    void StepRoutines(const Clock& clock);
    void LateUpdate();
    void BroadcastFocus(bool focus);
    void EndFrame();

    // Drops every root object not kept across loads.
    void Load(std::string name);
    const std::string& name() const { return name_; }

    // Changes whenever an object is re-parented, re-ordered among its siblings or destroyed,
    // or a component is attached, destroyed, switched on or off: lookups of the hierarchy (a
    // collider's body, the interface's canvases) are cached against it.
    uint64_t structureVersion() const { return structureVersion_; }

    // The same less the switching on and off: changes when an object is re-parented,
    // re-ordered, renamed or destroyed, or a component is attached or destroyed. Lookups by
    // path and by type, which see inactive objects and disabled components, keep against it.
    uint64_t hierarchyVersion() const { return hierarchyVersion_; }

    // Changes when a component of the interface (affectsLayout_) comes on or goes off, or
    // the object of one is re-parented or re-ordered: the interface lays out again after it.
    uint64_t layoutVersion() const { return layoutVersion_; }

    // Hands over where the layout version changed since the last call: the objects whose
    // interface parts came on or went off or that were re-ordered, and the parents objects
    // were re-parented from (held weakly: an expired one was destroyed). False when more
    // changed than are kept apart: everything is to be laid out again.
    bool TakeLayoutChanges(std::vector<std::weak_ptr<GameObject>>& out);

    // Changes when a canvas comes on or goes off, or an object holding one is re-parented or
    // re-ordered: the interface finds its canvases again after it.
    uint64_t canvasVersion() const { return canvasVersion_; }

    // A new stamp for a made world matrix: every one differs, so a child sees any change up
    // its parent chain.
    uint64_t NextTransformStamp() { return ++transformStamp_; }

    // Runs a hook, logging what it throws. Inline: tweens and frame hooks run through it
    // every frame, and a lambda passed here is called without a std::function around it.
    template <typename Fn>
    static void Guard(const char* what, Fn&& hook) {
        try {
            hook();
        } catch (const std::exception& e) {
            LogFailure(what, e.what());
        } catch (...) {
            LogFailure(what, nullptr);
        }
    }
    // The same for a component's hook; the log line names "Type.hook". Inline: it runs for
    // every hook of every frame.
    template <typename Fn>
    static void Guard(const Component& component, const char* hook, Fn&& fn) {
        try {
            fn();
        } catch (const std::exception& e) {
            LogHookFailure(component, hook, e.what());
        } catch (...) {
            LogHookFailure(component, hook, nullptr);
        }
    }

private:
    static void LogFailure(const char* what, const char* message);
    // The label is built only on failure: demangling a type name every frame is not free.
    static void LogHookFailure(const Component& component, const char* hook, const char* what);
    friend class Component;
    friend class GameObject;
    void Register(const std::shared_ptr<Component>& c) {
        c->order_ = nextOrder_++;
        components_.push_back(c);
        order_.push_back(c.get());
        Touch(c.get());
    }
    // The component's place in the phase lists is to be looked at again.
    void Touch(Component* c) {
        if (c->touched_) return;
        c->touched_ = true;
        touched_.push_back(c);
    }
    // A component came on or went off, or turned out to have no update hook.
    void ListsChanged(Component* c) {
        Touch(c);
        ++structureVersion_;
    }
    // Takes the noted components into the phase lists and out of them; not inside a walk.
    void SyncLists();
    void StructureChanged() {
        ++structureVersion_;
        ++hierarchyVersion_;
    }
    void LayoutChanged(GameObject& where);
    void CanvasesChanged() { ++canvasVersion_; }
    void AdoptRoot(std::shared_ptr<GameObject> object);
    std::shared_ptr<GameObject> ReleaseRoot(GameObject* object);
    void ScheduleDestroy(GameObject* object) {
        pendingDestroy_.push_back(object->shared_from_this());
        compact_ = true;
    }
    void ScheduleDestroy(Component* component) {
        pendingComponentDestroy_.push_back(component->shared_from_this());
        compact_ = true;
    }
    // Calls fn on each component of the list that is still live when its turn comes. The
    // list does not change during the walk; what a walk destroys is freed after it.
    template <typename Fn>
    void Walk(const std::vector<Component*>& list, Fn&& fn);
    void EndWalk();
    // Lets the lists go of what was destroyed, then frees it; not inside a walk.
    void FreeDead();

    std::string name_ = "Main";
    std::vector<std::shared_ptr<GameObject>> roots_;
    std::vector<std::weak_ptr<Component>> components_;
    // The same components as plain pointers (each lives until EndFrame drops it from both).
    std::vector<Component*> order_;
    uint64_t nextOrder_ = 0;
    // The phase lists, in creation order, and the components to look at again.
    std::vector<Component*> updates_, lateUpdates_, routineHosts_;
    std::vector<Component*> touched_;
    std::vector<Component*> added_;  // scratch of SyncLists
    int walkDepth_ = 0;
    std::vector<std::shared_ptr<GameObject>> pendingDestroy_;
    std::vector<std::shared_ptr<Component>> pendingComponentDestroy_;
    // What EndFrame destroyed, kept until the lists have let go of it.
    std::vector<std::shared_ptr<GameObject>> deadObjects_;
    std::vector<std::shared_ptr<Component>> deadComponents_;
    bool compact_ = false;  // something was destroyed: drop it from components_
    uint64_t transformStamp_ = 0;
    uint64_t structureVersion_ = 0;
    uint64_t hierarchyVersion_ = 0;
    uint64_t layoutVersion_ = 0;
    // Where the layout changed since TakeLayoutChanges, unless it overflowed.
    static constexpr size_t kLayoutChangesKept = 32;
    std::vector<std::weak_ptr<GameObject>> layoutChanges_;
    bool layoutChangesOverflowed_ = false;
    uint64_t canvasVersion_ = 0;
};

}  // namespace eng
