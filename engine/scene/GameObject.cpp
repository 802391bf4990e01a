/*
 * Keeps the object tree, its cached active state and its components in step with the scene, and
 * decides when a component's hooks run. Switching, re-parenting and attaching lead to Activate or
 * AwakeAndEnable, where awoken_ limits Awake to one call and enabledCalled_ pairs each OnDisable
 * with an earlier OnEnable. When an object is switched or moved, flags and links change first and
 * hooks run last, so a hook sees the new state. Changes that affect lookups, layout or canvases
 * are reported to the scene.
 */
#include "engine/scene/GameObject.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"

namespace eng {

// Callers set this before running the hook, so a hook that switches its own component finds the
// right state: SetEnabled(false) inside OnEnable sees enabledCalled_ true and runs OnDisable.
void Component::SetEnabledCalled(bool called) {
    enabledCalled_ = called;
    if (!owner_) return;
    owner_->scene()->ListsChanged(this);
    if (affectsLayout_) owner_->scene()->LayoutChanged(*owner_);
    if (marksCanvas_) owner_->scene()->CanvasesChanged();
}

void Component::Update() {
    // Not overridden: the scene leaves this component out of its update list.
    noUpdate_ = true;
    if (owner_) owner_->scene()->ListsChanged(this);
}

void Component::LateUpdate() {
    noLateUpdate_ = true;
    if (owner_) owner_->scene()->ListsChanged(this);
}

void Component::RoutinesStarted() {
    if (owner_) owner_->scene()->Touch(this);
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // On an inactive object only the flag changes; AwakeAndEnable reads it when the object becomes
    // active.
    if (!owner_ || !owner_->activeInHierarchy() || destroyed_) return;
    if (enabled) {
        // Awake can still be due on an active object: Activate walks the tree after all its flags
        // are set, so an earlier hook can enable a component the walk has not reached.
        if (!awoken_) {
            awoken_ = true;
            Scene::Guard(*this, "Awake", [&] { Awake(); });
        }
        SetEnabledCalled(true);
        Scene::Guard(*this, "OnEnable", [&] { OnEnable(); });
    } else if (enabledCalled_) {
        SetEnabledCalled(false);
        Scene::Guard(*this, "OnDisable", [&] { OnDisable(); });
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy();
}

std::string Component::TypeLabel() const {
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : typeid(*this).name();
    std::free(demangled);
    // Template arguments go first, because they may hold "::" themselves: "game::Pool<eng::Item>"
    // becomes "game::Pool", then "Pool". Searching the full name would give "Item>".
    auto tmpl = name.find('<');
    if (tmpl != std::string::npos) name.resize(tmpl);
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

GameObject::GameObject(Scene* scene, std::string name) : scene_(scene), transform_(this, scene), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::SetName(std::string name) {
    if (name == name_) return;
    name_ = std::move(name);
    scene_->StructureChanged();  // lookups by path may find another object now
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    return Runtime::Current().scene().CreateObject(std::move(name), parent);
}

void GameObject::Destroy(GameObject* object) {
    if (!object || object->destroyed_) return;
    object->scene_->ScheduleDestroy(object);
    object->scene_->StructureChanged();
    object->MarkDestroyed();
}

void GameObject::MarkDestroyed() {
    // Disable hooks run now, like an object switched off; destroy hooks at the end of the frame.
    if (activeInHierarchy()) Activate(false);
    // Set only after the disable pass, since activeInHierarchy() reads false from here on and
    // OnDisable would be skipped.
    destroyed_ = true;
    // An active child repeats the disable pass, but components whose enabledCalled_ is already
    // cleared get no second OnDisable.
    for (auto& child : children_) child->MarkDestroyed();
}

void GameObject::RunOnDestroy() {
    for (auto& child : children_) child->RunOnDestroy();
    for (auto& c : components_) {
        if (c->destroyed_) continue;
        c->destroyed_ = true;
        scene_->Touch(c.get());
        // Cleared for each component, as the previous OnDestroy may have filled the cache again
        // through GetComponent.
        found_.clear();
        // A component whose object was never active has had no Awake, so it gets no OnDestroy
        // either.
        if (c->awoken_) Scene::Guard(*c, "OnDestroy", [&] { c->OnDestroy(); });
        // After the hook, so routines started inside OnDestroy are stopped too.
        c->StopAllRoutines();
    }
}

void GameObject::UpdateHierarchyActive() {
    const bool now = active_ && (!parent_ || parent_->hierarchyActive_);
    if (now == hierarchyActive_) return;  // the subtree below reads the same as before
    // Written before the children are visited, because each child computes its own value from this
    // one.
    hierarchyActive_ = now;
    for (auto& child : children_) child->UpdateHierarchyActive();
}

void GameObject::SetActive(bool active) {
    if (active_ == active) return;
    bool wasActive = activeInHierarchy();
    active_ = active;
    UpdateHierarchyActive();
    bool nowActive = activeInHierarchy();
    // Under an inactive parent both readings are false and no hook runs; the new active_ counts
    // once the ancestors are switched on.
    if (wasActive != nowActive) Activate(nowActive);
}

void GameObject::AwakeAndEnable(Component& c) {
    // Awake does not depend on enabled_: a disabled component on an active object still gets it.
    if (!c.awoken_) {
        c.awoken_ = true;
        Scene::Guard(c, "Awake", [&] { c.Awake(); });
    }
    // Checked after Awake, which may have disabled or destroyed the component, switched the object
    // off, or already brought about OnEnable.
    if (c.enabled_ && !c.enabledCalled_ && !c.destroyed_ && activeInHierarchy()) {
        c.SetEnabledCalled(true);
        Scene::Guard(c, "OnEnable", [&] { c.OnEnable(); });
    }
}

void GameObject::Activate(bool nowActive) {
    // Called when activeInHierarchy changed for this subtree.
    auto comps = components_;
    // Walks a copy, since hooks may add components; the copied pointers also keep each one alive
    // through its hook.
    for (auto& c : comps) {
        if (c->destroyed_) continue;
        if (nowActive) {
            AwakeAndEnable(*c);
        } else if (c->enabledCalled_) {
            c->SetEnabledCalled(false);
            Scene::Guard(*c, "OnDisable", [&] { c->OnDisable(); });
        }
    }
    auto kids = children_;
    for (auto& child : kids) {
        // A child switched off itself was inactive before and stays so, hence its whole subtree is
        // skipped.
        if (child->active_) child->Activate(nowActive);
    }
}

void GameObject::Attach(std::shared_ptr<Component> component) {
    component->owner_ = this;
    component->transform_ = &transform_;
    components_.push_back(component);
    // A cached nullptr for this type would otherwise hide the new component from GetComponent.
    found_.clear();
    scene_->Register(component);
    scene_->StructureChanged();
    if (activeInHierarchy()) AwakeAndEnable(*component);
}

void GameObject::DestroyComponent(Component* component) {
    if (!component || component->destroyed_) return;
    if (component->enabledCalled_) {
        component->SetEnabledCalled(false);
        Scene::Guard(*component, "OnDisable", [&] { component->OnDisable(); });
    }
    scene_->ScheduleDestroy(component);
    scene_->StructureChanged();
    component->destroyed_ = true;
    scene_->Touch(component);
    // Comes after destroyed_ is set: OnDisable may have cached this component again, and a cache
    // hit does not check the flag.
    component->owner_->found_.clear();
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_ || newParent == this) return;
    for (GameObject* p = newParent; p; p = p->parent_) {
        if (p == this) {
            Log::Error("SetParent: " + name_ + " cannot become a child of its own descendant");
            return;
        }
    }
    bool wasActive = activeInHierarchy();
    // World values are read while the old parent is still linked, since they depend on its chain.
    Vec3 worldPos = transform_.position();
    Quat worldRot = transform_.rotation();
    Vec3 worldScale = transform_.lossyScale();

    // The parent's list may hold the last owning pointer, so this one keeps the object alive
    // between the two lists.
    std::shared_ptr<GameObject> self = shared_from_this();
    scene_->StructureChanged();
    NoteLayoutChange(parent_);
    if (parent_) {
        std::erase_if(parent_->children_, [this](const std::shared_ptr<GameObject>& c) { return c.get() == this; });
    } else {
        scene_->ReleaseRoot(this);
    }
    LinkParent(newParent);
    if (newParent) {
        newParent->children_.push_back(self);
    } else {
        scene_->AdoptRoot(self);
    }
    transform_.MarkDirty();
    UpdateHierarchyActive();
    if (worldPositionStays) {
        transform_.SetPosition(worldPos);
        transform_.SetRotation(worldRot);
        Vec3 parentScale = newParent ? newParent->transform_.lossyScale() : Vec3(1.0f);
        Vec3 scale = transform_.localScale();
        // World scale 2 under a parent scale of 4 gives local 0.5; an axis the parent flattens to
        // 0 gets 0 instead of a division by zero.
        for (int i = 0; i < 3; ++i) scale[i] = parentScale[i] != 0 ? worldScale[i] / parentScale[i] : 0;
        transform_.SetLocalScale(scale);
    }
    bool nowActive = activeInHierarchy();
    if (wasActive != nowActive) Activate(nowActive);
}

// Layout looks at this object's own components, and one match is enough; canvases are searched for
// in the whole subtree.
void GameObject::NoteLayoutChange(GameObject* formerParent) {
    if (HoldsCanvas()) scene_->CanvasesChanged();
    for (auto& c : components_) {
        if (c->affectsLayout_ && !c->destroyed_) {
            scene_->LayoutChanged(*this);
            if (formerParent) scene_->LayoutChanged(*formerParent);
            return;
        }
    }
}

bool GameObject::HoldsCanvas() const {
    for (auto& c : components_) {
        if (c->marksCanvas_ && !c->destroyed_) return true;
    }
    for (auto& child : children_) {
        if (child->HoldsCanvas()) return true;
    }
    return false;
}

int GameObject::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots();
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return static_cast<int>(i);
    }
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    int current = GetSiblingIndex();
    if (current < 0) return;
    // With four siblings, index 1 << 30 becomes 3, which is how SetAsLastSibling works without
    // knowing the count.
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (index == current) return;  // already there: nothing to look up or lay out again
    scene_->StructureChanged();
    NoteLayoutChange();
    auto self = list[static_cast<size_t>(current)];
    list.erase(list.begin() + current);
    // The index counts positions after the removal: moving A to 2 in A B C D leaves B C D, then
    // gives B C A D.
    list.insert(list.begin() + index, self);
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

// Takes the first live child matching each step and never backtracks: with two children named
// "BG", "BG/btnClose" searches only the first. An empty path returns this object.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view head = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto& child : current->children_) {
            if (!child->destroyed_ && child->name_ == head) {
                next = child.get();
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(current);
}

std::string GameObject::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

void GameObject::DontDestroyOnLoad() {
    GameObject* root = this;
    while (root->parent_) root = root->parent_;
    root->keep_ = true;
}

// The flag is read from the present root, so a kept object moved under another root follows that
// root's flag.
bool GameObject::keptAcrossLoads() const {
    const GameObject* root = this;
    while (root->parent_) root = root->parent_;
    return root->keep_;
}

void GameObject::BroadcastFocus(bool focus) {
    // Copies again guard against hooks that change the lists, and the state is tested just before
    // each call because an earlier hook may have switched a component off.
    for (auto& c : std::vector(components_)) {
        if (c->isActiveAndEnabled()) {
            Scene::Guard((c->TypeLabel() + ".OnApplicationFocus").c_str(), [&] { c->OnApplicationFocus(focus); });
        }
    }
    for (auto& child : std::vector(children_)) child->BroadcastFocus(focus);
}

}  // namespace eng
