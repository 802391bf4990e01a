#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/routine/Routine.h"

namespace eng {

class GameObject;
class Transform;

// A behaviour attached to a scene object. Hooks, in the order the scene calls them:
// Awake (inside AddComponent, once the object is active), OnEnable, Start (before the
// first Update), Update each frame, LateUpdate, OnApplicationFocus, OnDisable, OnDestroy.
// Every component can host routines. The default Update and LateUpdate mark themselves
// unused, so the scene stops calling them: an override must not call them.
class Component : public RoutineHost, public std::enable_shared_from_this<Component> {
public:
    virtual ~Component() = default;

    GameObject* gameObject() const { return owner_; }
    // Inline: read on hot paths; the object's transform lives as long as the component is attached.
    Transform& transform() const { return *transform_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object active in the hierarchy.
    bool isActiveAndEnabled() const;
    bool destroyed() const { return destroyed_; }

    // The class name used in log lines and lookups.
    virtual std::string TypeLabel() const;
    // One of the interface's components (see affectsLayout_); of those, one it draws (a
    // Graphic) or one that arranges its object's children (a LayoutGroup).
    bool affectsLayout() const { return affectsLayout_; }
    bool drawnByInterface() const { return drawnByInterface_; }
    bool arrangesChildren() const { return arrangesChildren_; }

protected:
    // Set by the interface's components: switching them on or off, or moving their object,
    // makes the scene's layout version change.
    bool affectsLayout_ = false;
    // Set by the interface's canvases: switching one on or off, or moving an object that
    // holds one, makes the scene's canvas version change.
    bool marksCanvas_ = false;
    // Set by the Graphic and LayoutGroup bases, so the layout pass needs no cast to find them.
    bool drawnByInterface_ = false;
    bool arrangesChildren_ = false;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnApplicationFocus(bool /*focus*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    void RoutinesStarted() override;

private:
    friend class GameObject;
    friend class Scene;
    void SetEnabledCalled(bool called);
    GameObject* owner_ = nullptr;
    Transform* transform_ = nullptr;  // its object's
    uint64_t order_ = 0;  // creation order in the scene: the order of the hooks
    // Which of the scene's phase lists hold it, and whether the scene is to look again.
    bool inUpdates_ = false;
    bool inLateUpdates_ = false;
    bool inRoutines_ = false;
    bool touched_ = false;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;
    bool destroyed_ = false;
    bool noUpdate_ = false;  // the hook is the empty default
    bool noLateUpdate_ = false;
};

// A weak reference that reads as empty once the component is destroyed. Reading it locks
// nothing: the scene runs on one thread, so a component whose owners are not all gone is live.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(T* component) {  // NOLINT: implicit by design
        if (component) {
            ptr_ = std::static_pointer_cast<T>(component->shared_from_this());
            raw_ = component;
        }
    }
    T* get() const { return ptr_.expired() || raw_->destroyed() ? nullptr : raw_; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    std::weak_ptr<T> ptr_;
    T* raw_ = nullptr;
};

}  // namespace eng
