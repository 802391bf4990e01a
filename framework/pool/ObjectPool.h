#pragma once
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "framework/core/Singleton.h"
#include "framework/pool/ObjectPoolKey.h"

// Scene objects made from templates and kept for reuse, by category path and name.
// The pool key is "path/name(Clone)" (or "name(Clone)" without a path); handed-out objects carry it as their name.
class ObjectPool : public Singleton<ObjectPool> {
public:
    using Key = ObjectPoolKey;

    void Init();

    Key KeyOf(std::string_view path, std::string_view name);
    // Nothing when the template is missing (the loader logs it) or the key is not valid.
    eng::GameObject* Get(Key key, eng::GameObject* parent, bool reset = true);

    eng::GameObject* Get(std::string_view name, bool reset = true);
    eng::GameObject* Get(std::string_view path, std::string_view name, bool reset = true);
    // Keeps Get("Factory", "Factory1") from reading the name as the reset flag.
    eng::GameObject* Get(std::string_view path, const char* name, bool reset = true) {
        return Get(path, std::string_view(name), reset);
    }
    eng::GameObject* Get(std::string_view path, std::string_view name, eng::GameObject* parent, bool reset = true);
    eng::GameObject* Get(std::string_view path, const char* name, eng::GameObject* parent, bool reset = true) {
        return Get(path, std::string_view(name), parent, reset);
    }
    // Nothing when the template is missing (the loader logs it).
    eng::GameObject* GetGO(std::string_view path, std::string_view name, eng::GameObject* parent, bool reset = true);

    // Takes an object back under the key it was handed out with; an object already in the pool is left alone.
    eng::GameObject* Recycle(eng::GameObject* object, bool reparent = true);

    // Shows the effect "Particle/<name>" at a world position for some seconds, then takes it back.
    eng::GameObject* PlayFx(std::string_view name, float seconds, const eng::Vec3& position, const eng::Vec3& scale);

    eng::GameObject* GetTrans() const { return poolTrans.lock().get(); }
    eng::GameObject* PoolTrans() const { return GetTrans(); }
    // Lets go of every object and template; keys stay valid.
    void Clear();

    static std::string PoolKey(std::string_view path, std::string_view name);

private:
    // What the pool knows of an object it handed out or took back, kept for the object's life.
    struct Record {
        std::weak_ptr<eng::GameObject> object;
        int key = -1;
        bool pooled = false;
    };
    // An object waiting in a free list; the record is read only while the object lives.
    struct Waiting {
        std::weak_ptr<eng::GameObject> object;
        Record* record;
    };
    struct Entry {
        std::string key;
        std::string source;  // template path, "path/name"; empty for a key only recycled under
        std::shared_ptr<const nlohmann::json> tree;  // loaded once, shared with the store
        std::optional<eng::Vec3> scale;      // as the template makes it
        std::deque<Waiting> free;            // oldest first
    };

    Key FindOrAdd(const std::string& key);
    Entry& EntryOf(Key key) { return entries_[static_cast<size_t>(key.index_)]; }
    eng::GameObject* TakeFree(Entry& entry);
    eng::GameObject* Instantiate(Key key, eng::GameObject* parent);
    // The live object's record, or null when the pool does not know it.
    Record* RecordOf(eng::GameObject* object);

    std::weak_ptr<eng::GameObject> poolTrans;
    std::deque<Entry> entries_;  // by key index; a deque, so entries stay put while one is added
    std::map<std::string, int, std::less<>> keys_;
    std::unordered_map<eng::GameObject*, Record> records_;  // records stay put as others come
    std::string scratch_;  // a key being looked up by text
};
