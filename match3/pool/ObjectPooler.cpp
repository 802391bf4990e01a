/*
 * Hands out pooled objects by path and name, creating one from its factory when the matching list
 * is empty. The pooler owns what it creates for good; the lists and the in-use array hold plain
 * pointers. An object moves from its list to the in-use array in GetGO and back again in Recycle.
 */
#include "match3/pool/ObjectPooler.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace {
struct EmptyObject : PoolObject {};
}  // namespace

// Register before the first Get of a name: a miss is cached as an empty factory and resources_ is
// not asked again.
void ObjectPooler::RegisterTemplate(const std::string& path, const std::string& name, Factory factory) {
    resources_[path + "/" + name] = std::move(factory);
}

std::string ObjectPooler::PoolKey(const std::string& path, const std::string& name) {
    return (path.empty() ? std::string() : path + "/") + name + "(Clone)";
}

const std::string& ObjectPooler::GetItemPath(SSItemsTypes type) {
    static const std::string kItems = "Items", kIngredients = "Items/Ingredients";
    return type == SSItemsTypes::INGREDIENT ? kIngredients : kItems;
}

// The first group that is a prefix wins. It works for a path as well as for a key, since a key
// starts with its path.
std::string ObjectPooler::HolderOf(const std::string& path) const {
    for (auto& g : poolGroups)
        if (path.rfind(g, 0) == 0) return g;
    return newPath;
}

PoolObject* ObjectPooler::Get(const std::string& path, const std::string& templateName, bool) {
    // The last templates asked for keep their key and factory at hand.
    for (auto& r : recent_)
        if (r.name == templateName && r.path == path) return GetGO(r.cached->first, *r.list, r.holder, &r.cached->second);
    std::string key = PoolKey(path, templateName);
    auto cached = GODic_.find(key);
    if (cached == GODic_.end()) {
        auto res = resources_.find(path + "/" + templateName);
        // A failed load is cached as missing too, and said once.
        if (res == resources_.end()) eng::Log::Error("ObjectPooler: no template " + path + "/" + templateName);
        cached = GODic_.emplace(key, res == resources_.end() ? Factory{} : res->second).first;
    }
    // A hit does not move its entry, so the one added first is dropped, not the one least recently
    // used.
    if (recent_.size() >= kRecent) recent_.erase(recent_.begin());
    // The entry points into GODic_ and poolDic_, so neither may lose an entry that is still
    // referred to here.
    recent_.push_back({path, templateName, cached, &poolDic_[key], HolderOf(path)});
    return GetGO(key, *recent_.back().list, recent_.back().holder, &cached->second);
}

PoolObject* ObjectPooler::GetNew(const std::string& templateName, bool) {
    std::string key = PoolKey(newPath, templateName);
    auto cached = GODic_.find(key);
    if (cached == GODic_.end())
        cached = GODic_.emplace(key, [] { return std::make_unique<EmptyObject>(); }).first;
    return GetGO(key, poolDic_[key], HolderOf(newPath), &cached->second);
}

PoolObject* ObjectPooler::GetGO(const std::string& key, std::deque<PoolObject*>& list, const std::string& holder,
                                const Factory* factory) {
    PoolObject* o = nullptr;
    if (!list.empty()) {
        o = list.front();
        list.pop_front();
    } else {
        // With no pooled object and an empty factory the caller gets null.
        if (!factory || !*factory) return nullptr;
        owned_.push_back((*factory)());
        o = owned_.back().get();
    }
    // All state is set before OnActivate, so the object sees itself as active and in use.
    o->name_ = key;
    o->pooler_ = this;
    o->poolList_ = &list;
    o->holder_ = holder;
    o->active_ = true;
    AddInUse(o);
    o->OnActivate();
    return o;
}

void ObjectPooler::Recycle(PoolObject* o, bool resetParent) {
    if (!o) return;
    // An object that belongs to another pooler goes into this one's list for its name.
    auto& list = o->pooler_ == this && o->poolList_ ? *o->poolList_ : poolDic_[o->name_];
    // An object in use is in no list; a returned one may be returned again.
    if (o->active_ || std::find(list.begin(), list.end(), o) == list.end()) list.push_back(o);
    if (resetParent) o->holder_ = HolderOf(o->name_);
    // Remembered before the flag is cleared, so returning an object twice calls OnDeactivate once.
    bool wasActive = o->active_;
    o->active_ = false;
    RemoveInUse(o);
    if (wasActive) o->OnDeactivate();
}

void ObjectPooler::Recycle(PoolObject* o, float delay, bool resetParent) {
    StartRoutine(DelayedRecycle(o, delay, resetParent), "DelayedRecycle");
}

eng::Routine ObjectPooler::DelayedRecycle(PoolObject* o, float delay, bool resetParent) {
    co_await eng::WaitSeconds{delay};
    Recycle(o, resetParent);
}

void ObjectPooler::RecycleAll() {
    // Pending delayed returns are stopped first, or they could later take back an object that has
    // been handed out again.
    StopAllRoutines();
    // Recycle changes inUse_, so the loop needs a copy.
    auto copy = inUse_;
    for (auto* o : copy) Recycle(o, true);
    inUse_.clear();
}

size_t ObjectPooler::PooledCount(const std::string& key) const {
    auto it = poolDic_.find(key);
    return it == poolDic_.end() ? 0 : it->second.size();
}

void ObjectPooler::AddInUse(PoolObject* o) {
    if (o->inUseIndex_ >= 0) return;
    o->inUseIndex_ = static_cast<int>(inUse_.size());
    inUse_.push_back(o);
}

// Fills the gap with the last entry instead of shifting. Removing A from A, B, C leaves C, B, with
// C's index now 0.
void ObjectPooler::RemoveInUse(PoolObject* o) {
    int i = o->inUseIndex_;
    if (i < 0) return;
    inUse_[i] = inUse_.back();
    inUse_[i]->inUseIndex_ = i;
    inUse_.pop_back();
    // Must come last: when the object is itself the last entry, the line that updates the moved
    // index writes to this same object.
    o->inUseIndex_ = -1;
}
