/*
 * Hands out scene objects built from templates and takes them back for reuse. A request by text is
 * turned into a key, an index into entries_; Get then reuses the longest waiting object of that
 * entry, or instantiates its template when none is left. Recycle queues the object again under the
 * entry its record names. The pool holds objects by weak pointer only, so the scene may destroy
 * them at any time and dead ones are dropped when met. Init has to run first, or there is no pool
 * root to serve as the default parent.
 */
#include "framework/pool/ObjectPool.h"

#include "engine/scene/Prefab.h"
#include "framework/pool/LocalAssetMgr.h"
#include "framework/timers/TimeDelayCtrl.h"

namespace {
constexpr std::string_view kCloneSuffix = "(Clone)";

// What every handed-out object starts from.
void ResetPlacement(eng::Transform& transform) {
    transform.SetLocalPosition(eng::Vec3(0.0f));
    transform.SetLocalRotation(eng::Quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void SetScale(eng::Transform& transform, const eng::Vec3& scale) { transform.SetLocalScale(scale); }
}  // namespace

void ObjectPool::Init() {
    // The root is held weakly: a repeated call does nothing while it lives, and makes a new one
    // once it has expired.
    if (GetTrans()) return;
    poolTrans = eng::GameObject::Create("Pool")->shared_from_this();
}

// Must build the same text as KeyOf: "Particle" and "Smoke" give "Particle/Smoke(Clone)", an empty
// path gives "Smoke(Clone)".
std::string ObjectPool::PoolKey(std::string_view path, std::string_view name) {
    std::string key;
    if (!path.empty()) key = std::string(path) + "/";
    return key + std::string(name) + std::string(kCloneSuffix);
}

// Entries are only ever appended, so an index stays right for good. A new entry has no source
// until KeyOf fills it in.
ObjectPool::Key ObjectPool::FindOrAdd(const std::string& key) {
    if (auto it = keys_.find(key); it != keys_.end()) return Key(it->second);
    int index = static_cast<int>(entries_.size());
    entries_.emplace_back().key = key;
    keys_.emplace(key, index);
    return Key(index);
}

ObjectPool::Key ObjectPool::KeyOf(std::string_view path, std::string_view name) {
    // The member buffer is reused, so looking up a known key seldom has to allocate.
    scratch_.assign(path);
    if (!path.empty()) scratch_ += '/';
    scratch_ += name;
    // The text before the suffix is the template path: for "Factory/Factory1(Clone)" the first 16
    // characters.
    size_t sourceSize = scratch_.size();
    scratch_ += kCloneSuffix;
    Key key = FindOrAdd(scratch_);
    Entry& entry = EntryOf(key);
    // Recycle may have added this entry from an object's name alone; without a source it could not
    // load a template.
    if (entry.source.empty()) entry.source = scratch_.substr(0, sourceSize);
    return key;
}

eng::GameObject* ObjectPool::Get(std::string_view name, bool reset) { return GetGO({}, name, GetTrans(), reset); }

eng::GameObject* ObjectPool::Get(std::string_view path, std::string_view name, bool reset) {
    return GetGO(path, name, GetTrans(), reset);
}

eng::GameObject* ObjectPool::Get(std::string_view path, std::string_view name, eng::GameObject* parent, bool reset) {
    // A null parent means the pool root here, while GetGO and the key overload pass the parent on
    // as given.
    return GetGO(path, name, parent ? parent : GetTrans(), reset);
}

eng::GameObject* ObjectPool::GetGO(std::string_view path, std::string_view name, eng::GameObject* parent,
                                   bool reset) {
    return Get(KeyOf(path, name), parent, reset);
}

ObjectPool::Record* ObjectPool::RecordOf(eng::GameObject* object) {
    auto it = records_.find(object);
    // Records are found by address, and a new object may get the address of a dead one; an expired
    // record therefore counts as unknown.
    if (it == records_.end() || it->second.object.expired()) return nullptr;
    return &it->second;
}

eng::GameObject* ObjectPool::TakeFree(Entry& entry) {
    while (!entry.free.empty()) {
        Waiting waiting = std::move(entry.free.front());
        entry.free.pop_front();
        std::shared_ptr<eng::GameObject> object = waiting.object.lock();
        // Dead or destroyed objects are dropped from the queue for good, and the search goes on.
        // The record may be touched only after this check.
        if (!object || object->destroyed()) continue;
        waiting.record->pooled = false;
        return object.get();
    }
    return nullptr;
}

eng::GameObject* ObjectPool::Instantiate(Key key, eng::GameObject* parent) {
    // The template is loaded at the first need and kept until Clear. A failed load stores nothing,
    // so the next request tries again.
    if (!EntryOf(key).tree) {
        EntryOf(key).tree = LocalAssetMgr::Instance().Share_Template(EntryOf(key).source);
        if (!EntryOf(key).tree) return nullptr;
    }
    // A template's objects may get others from the pool as they wake: the entry is looked up again,
    // and the tree is held here in case they clear the pool.
    std::shared_ptr<const nlohmann::json> tree = EntryOf(key).tree;
    eng::GameObject* object = eng::Prefab::Instantiate(*tree, parent);
    if (!object) return nullptr;
    Entry& entry = EntryOf(key);
    // Measured on the first object, before a caller can change it; Get puts this scale back on
    // each reused object.
    if (!entry.scale) entry.scale = object->transform().localScale();
    records_[object] = {object->shared_from_this(), key.index_, false};
    return object;
}

eng::GameObject* ObjectPool::Get(Key key, eng::GameObject* parent, bool reset) {
    // Turns away a default key, whose index is -1, and an index past the last entry.
    if (!key.valid() || key.index_ >= static_cast<int>(entries_.size())) return nullptr;
    eng::GameObject* object = TakeFree(EntryOf(key));
    if (object) {
        object->SetParent(parent, true);
        // Its scale came along from wherever it was recycled (a squashed carton): back to the template's.
        if (const auto& scale = EntryOf(key).scale) SetScale(object->transform(), *scale);
    } else {
        object = Instantiate(key, parent);
        if (!object) return nullptr;
    }
    const std::string& name = EntryOf(key).key;
    // The name has to equal the key, because Recycle finds the entry by name when an object has no
    // record.
    if (object->name() != name) object->SetName(name);
    if (reset) ResetPlacement(object->transform());
    // Activation comes last, so a reused object wakes with its parent, scale, name and placement
    // already set.
    object->SetActive(true);
    return object;
}

eng::GameObject* ObjectPool::Recycle(eng::GameObject* object, bool reparent) {
    if (!object || object->destroyed()) return object;
    Record* record = RecordOf(object);
    // A second recycle stops here; otherwise the object would wait twice and be handed to two
    // callers.
    if (record && record->pooled) return object;
    if (!record) {
        // Not from the pool: it goes back under its name.
        record = &records_[object];
        *record = {object->shared_from_this(), FindOrAdd(object->name()).index_, false};
    }
    record->pooled = true;
    // Added at the back while TakeFree reads from the front, so the object that has waited longest
    // goes out first.
    EntryOf(Key(record->key)).free.push_back({record->object, record});
    if (reparent) object->SetParent(GetTrans(), true);
    object->SetActive(false);
    return object;
}

eng::GameObject* ObjectPool::PlayFx(std::string_view name, float seconds, const eng::Vec3& position,
                                    const eng::Vec3& scale) {
    // No reset, since the position and scale are set right below; the next Get restores the
    // template's scale.
    eng::GameObject* fx = Get("Particle", name, GetTrans(), false);
    if (!fx) return nullptr;
    fx->transform().SetPosition(position);
    SetScale(fx->transform(), scale);
    // The delay must not keep the effect alive: if it is gone when the time is up, the callback
    // does nothing.
    std::weak_ptr<eng::GameObject> weak = fx->shared_from_this();
    TimeDelayCtrl::Instance().AddDelay(seconds, [this, weak] {
        if (auto object = weak.lock()) Recycle(object.get(), true);
    });
    return fx;
}

// Entries and their names stay, which keeps old keys valid; the next Get loads the template again.
// Free lists must be emptied together with records_, as they point into it. An object still out
// there has no record afterwards and is recycled by its name.
void ObjectPool::Clear() {
    for (Entry& entry : entries_) {
        entry.tree.reset();
        entry.scale.reset();
        entry.free.clear();
    }
    records_.clear();
}
