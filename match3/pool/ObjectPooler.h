/*
 * Declares a pool that hands out PoolObjects by template path and name and takes them back at
 * once, after a delay or all together. The unique_ptrs in owned_ keep the objects alive, while the
 * pool lists, the in-use list and the recent entries refer to them or to the maps by raw pointer
 * and iterator. The component publishes itself through Instance in Awake, and disabling it returns
 * whatever is still handed out.
 */
#pragma once
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "match3/core/M3Types.h"
#include "match3/pool/PoolObject.h"

// The match-3 pool: templates by path and name, inactive objects keyed by
// "path/name(Clone)", an in-use list and delayed returns.
class ObjectPooler : public eng::Component {
public:
    using Factory = std::function<std::unique_ptr<PoolObject>()>;

    static ObjectPooler* Instance() { return instance_; }

    // The resource store of templates: a factory under "path/name".
    void RegisterTemplate(const std::string& path, const std::string& name, Factory factory);

    PoolObject* Get(const std::string& path, const std::string& templateName, bool reset = false);
    PoolObject* GetNew(const std::string& templateName, bool reset = false);
    template <typename T>
    T* Get(const std::string& path, const std::string& templateName) {
        // The result is null both when Get returns null and when the object is not a T, so test it
        // before use.
        return dynamic_cast<T*>(Get(path, templateName));
    }

    void Recycle(PoolObject* object, bool resetParent = true);
    // A delay needs all three arguments: Recycle(object, 0.5f) converts 0.5f to true and picks the
    // overload above, which has no delay.
    void Recycle(PoolObject* object, float delay, bool resetParent);
    // Returns every handed-out object and cancels pending delayed returns.
    void RecycleAll();

    static const std::string& GetItemPath(SSItemsTypes type);
    static std::string PoolKey(const std::string& path, const std::string& name);
    std::string HolderOf(const std::string& path) const;

    size_t InUseCount() const { return inUse_.size(); }
    size_t PooledCount(const std::string& key) const;
    size_t CreatedCount() const { return owned_.size(); }

    std::vector<std::string> poolGroups{"Blocks", "Items", "Effects", "Particles"};
    static constexpr const char* newPath = "New";

protected:
    void Awake() override { instance_ = this; }
    void OnDisable() override { RecycleAll(); }
    void OnDestroy() override {
        // If another pooler has woken since, instance_ points to that one and must stay.
        if (instance_ == this) instance_ = nullptr;
    }

private:
    PoolObject* GetGO(const std::string& key, std::deque<PoolObject*>& list, const std::string& holder,
                      const Factory* factory);
    eng::Routine DelayedRecycle(PoolObject* object, float delay, bool resetParent);
    void AddInUse(PoolObject* o);
    void RemoveInUse(PoolObject* o);

    static inline ObjectPooler* instance_ = nullptr;
    std::map<std::string, std::deque<PoolObject*>> poolDic_;
    std::map<std::string, Factory> GODic_;       // cached templates by pool key
    std::map<std::string, Factory> resources_;   // "path/name" -> template
    // Insertions into a std::map leave its iterators and element addresses valid, so cached and
    // list hold while the maps grow. Erasing an entry from either map would leave them dangling.
    struct Recent {
        std::string path, name;
        std::map<std::string, Factory>::iterator cached;  // in GODic_, whose entries stay
        std::deque<PoolObject*>* list;                     // in poolDic_, likewise
        std::string holder;
    };
    static constexpr size_t kRecent = 8;
    std::vector<Recent> recent_;
    std::vector<PoolObject*> inUse_;
    std::vector<std::unique_ptr<PoolObject>> owned_;
};
