/*
 * Drives the per-frame hooks of components and takes destroyed objects out of the scene. Changes
 * to a component are only noted as they happen; each phase first folds the noted ones into its
 * lists through SyncLists, then calls the hooks through Walk. Destruction is put off to EndFrame,
 * which runs OnDestroy and unlinks. The memory goes later, in FreeDead, once no walk is running
 * and the lists, which hold plain pointers, have dropped what died.
 */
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

// A null message means that what was thrown is no std::exception; the line then ends after the
// name.
void Scene::LogFailure(const char* what, const char* message) {
    std::string line = std::string("Exception in ") + what;
    if (message) line += std::string(": ") + message;
    Log::Error(line);
}

void Scene::LogHookFailure(const Component& component, const char* hook, const char* what) {
    std::string line = "Exception in " + component.TypeLabel() + "." + hook;
    if (what) line += std::string(": ") + what;
    Log::Error(line);
}

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
    auto object = std::make_shared<GameObject>(this, std::move(name));
    GameObject* raw = object.get();
    // The object starts as a root even when it gets a parent, so the scene owns it before
    // SetParent runs.
    AdoptRoot(std::move(object));
    if (parent) raw->SetParent(parent, false);
    return raw;
}

void Scene::AdoptRoot(std::shared_ptr<GameObject> object) { roots_.push_back(std::move(object)); }

std::shared_ptr<GameObject> Scene::ReleaseRoot(GameObject* object) {
    for (auto it = roots_.begin(); it != roots_.end(); ++it) {
        if (it->get() == object) {
            // Copied before the erase, so that the object outlives its entry in roots_ and passes
            // to the caller.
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
        // Roots may share a name: for "A/B", a root A without a B does not end the search, and the
        // next A is tried.
        if (GameObject* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Scene::LayoutChanged(GameObject& where) {
    ++layoutVersion_;
    if (layoutChangesOverflowed_) return;
    std::weak_ptr<GameObject> weak = where.weak_from_this();
    if (!layoutChanges_.empty()) {
        const auto& last = layoutChanges_.back();
        // Neither owner comes before the other, so both are the same object; this works on expired
        // pointers too. Only the last entry is compared: changes at A, B, A leave three entries.
        if (!last.owner_before(weak) && !weak.owner_before(last)) return;  // noted just now
    }
    // The 33rd entry empties the list and sets the flag; from then on only the version counts up,
    // until TakeLayoutChanges resets the flag.
    if (layoutChanges_.size() == kLayoutChangesKept) {
        layoutChangesOverflowed_ = true;
        layoutChanges_.clear();
        return;
    }
    layoutChanges_.push_back(std::move(weak));
}

bool Scene::TakeLayoutChanges(std::vector<std::weak_ptr<GameObject>>& out) {
    const bool known = !layoutChangesOverflowed_;
    out.clear();
    // The swap also leaves the caller's emptied buffer here, to be filled again without a new
    // allocation.
    out.swap(layoutChanges_);
    layoutChangesOverflowed_ = false;
    return known;
}

namespace {

// Brings a phase list in line with the noted components: drops those it no longer wants
// and merges in the new ones, keeping creation order.
template <typename Wanted, typename Before>
void Reconcile(std::vector<Component*>& list, bool Component::*member, const std::vector<Component*>& touched,
               std::vector<Component*>& added, Wanted wanted, Before before) {
    added.clear();
    bool dropped = false;
    for (Component* c : touched) {
        // The flag mirrors membership in the list, so no search is needed to tell whether a
        // component is in it.
        bool& in = c->*member;
        const bool want = wanted(*c);
        if (want && !in) added.push_back(c);
        if (!want && in) dropped = true;
        in = want;
    }
    if (dropped) std::erase_if(list, [member](const Component* c) { return !(c->*member); });
    if (added.empty()) return;
    std::sort(added.begin(), added.end(), before);
    // Counted after the erase, as it marks where the sorted old part ends. With orders 1, 4, 7 in
    // the list, 4 dropped and 5 added: 1, 7, then 1, 7, 5, merged to 1, 5, 7.
    const auto kept = static_cast<std::ptrdiff_t>(list.size());
    list.insert(list.end(), added.begin(), added.end());
    std::inplace_merge(list.begin(), list.begin() + kept, list.end(), before);
}

}  // namespace

void Scene::SyncLists() {
    // Walk indexes the lists, so they must not change under it; the components stay noted until a
    // later call.
    if (touched_.empty() || walkDepth_ > 0) return;
    auto before = [](const Component* a, const Component* b) { return a->order_ < b->order_; };
    auto live = [](const Component& c) { return c.enabledCalled_ && !c.destroyed_; };
    // A component without an update hook is still listed until started, because Update is what
    // calls Start.
    Reconcile(updates_, &Component::inUpdates_, touched_, added_,
              [&](const Component& c) { return live(c) && (!c.started_ || !c.noUpdate_); }, before);
    Reconcile(lateUpdates_, &Component::inLateUpdates_, touched_, added_,
              [&](const Component& c) { return live(c) && !c.noLateUpdate_; }, before);
    Reconcile(routineHosts_, &Component::inRoutines_, touched_, added_,
              [&](const Component& c) { return live(c) && c.HasRoutines(); }, before);
    for (Component* c : touched_) c->touched_ = false;
    touched_.clear();
}

template <typename Fn>
void Scene::Walk(const std::vector<Component*>& list, Fn&& fn) {
    struct Depth {
        Scene& scene;
        explicit Depth(Scene& s) : scene(s) { ++scene.walkDepth_; }
        // Runs on every way out, an exception from fn included, so the depth cannot stay raised.
        ~Depth() { scene.EndWalk(); }
    } depth(*this);
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        // The flags and table of the component after next are read while this one's hook
        // runs: the components lie apart in memory and would each cost a cache miss, and
        // most hooks are too short to hide one.
        if (i + 2 < count) {
            __builtin_prefetch(list[i + 2]);
            __builtin_prefetch(&list[i + 2]->enabledCalled_);
        }
        Component* c = list[i];
        // Checked at each turn: an earlier hook of this walk may have disabled or destroyed the
        // component.
        if (c->enabledCalled_ && !c->destroyed_) fn(*c);
    }
}

void Scene::EndWalk() {
    // Of nested walks only the outermost frees, as the outer ones still hold pointers to what
    // died.
    if (--walkDepth_ > 0 || (deadObjects_.empty() && deadComponents_.empty())) return;
    FreeDead();
}

void Scene::FreeDead() {
    // Must come before the clears. SyncLists looks only at noted components, so a dead one that is
    // still listed has to have been noted by now.
    SyncLists();
    deadComponents_.clear();
    deadObjects_.clear();
}

void Scene::Update() {
    SyncLists();
    // The walk found the component live; only its Start can have changed that.
    Walk(updates_, [](Component& c) {
        if (!c.started_) {
            // Set before the call, so a Start that throws is not run again.
            c.started_ = true;
            Guard(c, "Start", [&] { c.Start(); });
            if (!c.enabledCalled_ || c.destroyed_) return;
        }
        if (!c.noUpdate_) Guard(c, "Update", [&] { c.Update(); });
    });
}

void Scene::StepRoutines(const Clock& clock) {
    SyncLists();
    Walk(routineHosts_, [&](Component& c) {
        if (c.HasRoutines()) c.StepRoutines(clock);
        // The last routine has ended: noted, so that the next sync drops the component.
        if (!c.HasRoutines()) Touch(&c);
    });
}

void Scene::LateUpdate() {
    SyncLists();
    Walk(lateUpdates_, [](Component& c) {
        // A component enabled after this frame's Update has not had its Start yet and waits for
        // it.
        if (c.started_ && !c.noLateUpdate_) Guard(c, "LateUpdate", [&] { c.LateUpdate(); });
    });
}

void Scene::BroadcastFocus(bool focus) {
    // A list of its own, since the phase lists leave out components without their hooks, and a
    // hook may add to order_.
    std::vector<Component*> live;
    for (Component* c : order_) {
        if (c->enabledCalled_ && !c->destroyed_) live.push_back(c);
    }
    Walk(live, [focus](Component& c) { Guard(c, "OnApplicationFocus", [&] { c.OnApplicationFocus(focus); }); });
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
        // Moved out first, because OnDestroy may schedule more; the outer loop then takes those as
        // a further batch.
        auto batch = std::move(pendingComponentDestroy_);
        pendingComponentDestroy_.clear();
        deadComponents_.insert(deadComponents_.end(), batch.begin(), batch.end());
        for (auto& c : batch) {
            GameObject* owner = c->gameObject();
            if (owner->destroyed()) continue;  // goes with its object
            Guard(*c, "OnDestroy", [&] { c->OnDestroy(); });
            c->StopAllRoutines();
            std::erase_if(owner->components_, [&](const std::shared_ptr<Component>& p) { return p == c; });
            owner->found_.clear();
        }
    }
    while (!pendingDestroy_.empty()) {
        auto batch = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        deadObjects_.insert(deadObjects_.end(), batch.begin(), batch.end());
        for (auto& object : batch) {
            // The dead ancestor is still reachable here even if handled earlier in the batch:
            // deadObjects_ keeps it alive and this object stays linked to it.
            if (AncestorDestroyed(object.get())) continue;  // goes with its ancestor
            object->RunOnDestroy();
            if (GameObject* p = object->parent()) {
                std::erase_if(p->children_, [&](const std::shared_ptr<GameObject>& c) { return c == object; });
                object->LinkParent(nullptr);
                object->transform_.MarkDirty();
            } else {
                ReleaseRoot(object.get());
            }
        }
    }
    if (destroying) StructureChanged();  // what was freed is looked up again
    // When a hook got here, through Load for instance, EndWalk frees instead.
    if (walkDepth_ == 0) FreeDead();
    if (!compact_) return;
    compact_ = false;
    // Closes the gaps in both arrays alike, keeping creation order: with 1 and 3 of five gone,
    // entries 0, 2, 4 move to 0, 1, 2.
    size_t kept = 0;
    for (size_t i = 0; i < components_.size(); ++i) {
        auto c = components_[i].lock();
        if (!c || c->destroyed()) continue;
        if (kept != i) {
            components_[kept] = std::move(components_[i]);
            order_[kept] = order_[i];
        }
        ++kept;
    }
    components_.resize(kept);
    order_.resize(kept);
}

void Scene::Load(std::string name) {
    name_ = std::move(name);
    // Walks a copy, which stays as it is whatever the calls do to roots_.
    for (auto& root : std::vector<std::shared_ptr<GameObject>>(roots_)) {
        if (!root->keptAcrossLoads()) GameObject::Destroy(root.get());
    }
    // Run at once, so the dropped roots have left the scene when Load returns.
    EndFrame();
}

}  // namespace eng
