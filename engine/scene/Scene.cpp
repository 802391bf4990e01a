#include "engine/scene/Scene.h"

#include <algorithm>
#include <exception>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace eng {

Scene::~Scene() {
    // Children first go with their roots; no hooks run at teardown.
    roots_.clear();
}

void Scene::Guard(const char* what, const std::function<void()>& hook) {
    try {
        hook();
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in ") + what + ": " + e.what());
    } catch (...) {
        Log::Error(std::string("Exception in ") + what);
    }
}

void Scene::Guard(const Component& component, const char* hook, const std::function<void()>& fn) {
    // The label is built only on failure: demangling a type name every frame is not free.
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error("Exception in " + component.TypeLabel() + "." + hook + ": " + e.what());
    } catch (...) {
        Log::Error("Exception in " + component.TypeLabel() + "." + hook);
    }
}

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
    auto object = std::make_shared<GameObject>(this, std::move(name));
    GameObject* raw = object.get();
    AdoptRoot(std::move(object));
    if (parent) raw->SetParent(parent, false);
    return raw;
}

void Scene::AdoptRoot(std::shared_ptr<GameObject> object) { roots_.push_back(std::move(object)); }

std::shared_ptr<GameObject> Scene::ReleaseRoot(GameObject* object) {
    for (auto it = roots_.begin(); it != roots_.end(); ++it) {
        if (it->get() == object) {
            auto owned = *it;
            roots_.erase(it);
            return owned;
        }
    }
    return nullptr;
}

GameObject* Scene::Find(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (auto& root : roots_) {
        if (root->destroyed() || root->name() != head) continue;
        if (slash == std::string_view::npos) return root.get();
        if (GameObject* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

template <typename Fn>
void Scene::ForEachLive(Fn&& fn) {
    // A snapshot: components added by a hook first run on the next frame.
    size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        auto c = components_[i].lock();
        if (!c || c->destroyed() || !c->isActiveAndEnabled()) continue;
        fn(*c);
    }
}

void Scene::Update() {
    ForEachLive([](Component& c) {
        if (!c.started_) {
            c.started_ = true;
            Guard(c, "Start", [&] { c.Start(); });
        }
        if (c.isActiveAndEnabled()) Guard(c, "Update", [&] { c.Update(); });
    });
}

void Scene::StepRoutines(const Clock& clock) {
    ForEachLive([&](Component& c) { c.StepRoutines(clock); });
}

void Scene::LateUpdate() {
    ForEachLive([](Component& c) {
        if (c.started_) Guard(c, "LateUpdate", [&] { c.LateUpdate(); });
    });
}

void Scene::BroadcastFocus(bool focus) {
    ForEachLive([focus](Component& c) {
        Guard((c.TypeLabel() + ".OnApplicationFocus").c_str(), [&] { c.OnApplicationFocus(focus); });
    });
}

namespace {
bool AncestorDestroyed(const GameObject* object) {
    for (GameObject* p = object->parent(); p; p = p->parent()) {
        if (p->destroyed()) return true;
    }
    return false;
}
}  // namespace

void Scene::EndFrame() {
    const bool destroying = !pendingComponentDestroy_.empty() || !pendingDestroy_.empty();
    if (destroying) StructureChanged();
    while (!pendingComponentDestroy_.empty()) {
        auto batch = std::move(pendingComponentDestroy_);
        pendingComponentDestroy_.clear();
        for (auto& c : batch) {
            GameObject* owner = c->gameObject();
            if (owner->destroyed()) continue;  // goes with its object
            Guard((c->TypeLabel() + ".OnDestroy").c_str(), [&] { c->OnDestroy(); });
            c->StopAllRoutines();
            std::erase_if(owner->components_, [&](const std::shared_ptr<Component>& p) { return p == c; });
        }
    }
    while (!pendingDestroy_.empty()) {
        auto batch = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (auto& object : batch) {
            if (AncestorDestroyed(object.get())) continue;  // goes with its ancestor
            object->RunOnDestroy();
            if (GameObject* p = object->parent()) {
                std::erase_if(p->children_, [&](const std::shared_ptr<GameObject>& c) { return c == object; });
                object->parent_ = nullptr;
            } else {
                ReleaseRoot(object.get());
            }
        }
    }
    if (destroying) StructureChanged();  // what was freed is looked up again
    if (!compact_) return;
    compact_ = false;
    std::erase_if(components_, [](const std::weak_ptr<Component>& w) {
        auto c = w.lock();
        return !c || c->destroyed();
    });
}

void Scene::Load(std::string name) {
    name_ = std::move(name);
    for (auto& root : std::vector<std::shared_ptr<GameObject>>(roots_)) {
        if (!root->keptAcrossLoads()) GameObject::Destroy(root.get());
    }
    EndFrame();
}

}  // namespace eng
