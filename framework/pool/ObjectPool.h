#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "framework/core/Singleton.h"

// Scene objects made from templates and kept for reuse, by category path and name.
// The pool key is "path/name(Clone)" (or "name(Clone)" without a path); handed-out objects carry it as their name.
class ObjectPool : public Singleton<ObjectPool> {
public:
    void Init();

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
    void Clear();

    static std::string PoolKey(std::string_view path, std::string_view name);

private:
    struct Tracked {
        std::weak_ptr<eng::GameObject> object;
        std::string key;
    };
    eng::GameObject* TakeFree(const std::string& key);
    bool IsTracked(const std::unordered_map<eng::GameObject*, Tracked>& map, eng::GameObject* object) const;

    std::weak_ptr<eng::GameObject> poolTrans;
    std::map<std::string, std::vector<std::weak_ptr<eng::GameObject>>> poolDic;
    std::map<std::string, nlohmann::json> GODic;  // templates, loaded once per key
    std::map<std::string, eng::Vec3> templateScale_;  // each key's scale as its template makes it
    std::unordered_map<eng::GameObject*, Tracked> issued_;  // handed out, with their keys
    std::unordered_map<eng::GameObject*, Tracked> pooled_;  // waiting in poolDic
};
