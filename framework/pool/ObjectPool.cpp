#include "framework/pool/ObjectPool.h"

#include "engine/scene/Prefab.h"
#include "framework/pool/LocalAssetMgr.h"
#include "framework/timers/TimeDelayCtrl.h"

void ObjectPool::Init() {
    if (GetTrans()) return;
    poolTrans = eng::GameObject::Create("Pool")->shared_from_this();
}

std::string ObjectPool::PoolKey(std::string_view path, std::string_view name) {
    std::string key;
    if (!path.empty()) key = std::string(path) + "/";
    return key + std::string(name) + "(Clone)";
}

eng::GameObject* ObjectPool::Get(std::string_view name, bool reset) { return GetGO({}, name, GetTrans(), reset); }

eng::GameObject* ObjectPool::Get(std::string_view path, std::string_view name, bool reset) {
    return GetGO(path, name, GetTrans(), reset);
}

eng::GameObject* ObjectPool::Get(std::string_view path, std::string_view name, eng::GameObject* parent, bool reset) {
    return GetGO(path, name, parent ? parent : GetTrans(), reset);
}

bool ObjectPool::IsTracked(const std::unordered_map<eng::GameObject*, Tracked>& map, eng::GameObject* object) const {
    auto it = map.find(object);
    return it != map.end() && it->second.object.lock().get() == object && !object->destroyed();
}

eng::GameObject* ObjectPool::TakeFree(const std::string& key) {
    auto it = poolDic.find(key);
    if (it == poolDic.end()) return nullptr;
    auto& list = it->second;
    while (!list.empty()) {
        std::shared_ptr<eng::GameObject> object = list.front().lock();
        list.erase(list.begin());
        if (!object || object->destroyed()) continue;
        pooled_.erase(object.get());
        return object.get();
    }
    return nullptr;
}

eng::GameObject* ObjectPool::GetGO(std::string_view path, std::string_view name, eng::GameObject* parent,
                                   bool reset) {
    std::string key = PoolKey(path, name);
    eng::GameObject* object = TakeFree(key);
    if (object) {
        object->SetParent(parent, true);
        // Its scale came along from wherever it was recycled (a squashed carton): back to the template's.
        if (auto scale = templateScale_.find(key); scale != templateScale_.end()) object->transform().SetLocalScale(scale->second);
    } else {
        auto known = GODic.find(key);
        if (known == GODic.end()) {
            std::string templatePath = path.empty() ? std::string(name) : std::string(path) + "/" + std::string(name);
            const nlohmann::json* tree = LocalAssetMgr::Instance().Load_Template(templatePath);
            if (!tree) return nullptr;
            known = GODic.emplace(key, *tree).first;
        }
        object = eng::Prefab::Instantiate(known->second, parent);
        if (!object) return nullptr;
        templateScale_.try_emplace(key, object->transform().localScale());
    }
    object->SetName(key);
    if (reset) {
        object->transform().SetLocalPosition(eng::Vec3(0.0f));
        object->transform().SetLocalRotation(eng::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    object->SetActive(true);
    issued_[object] = {object->shared_from_this(), key};
    return object;
}

eng::GameObject* ObjectPool::Recycle(eng::GameObject* object, bool reparent) {
    if (!object || object->destroyed()) return object;
    if (IsTracked(pooled_, object)) return object;
    std::string key = object->name();
    if (IsTracked(issued_, object)) key = issued_[object].key;
    issued_.erase(object);
    auto self = object->shared_from_this();
    poolDic[key].push_back(self);
    pooled_[object] = {self, key};
    if (reparent) object->SetParent(GetTrans(), true);
    object->SetActive(false);
    return object;
}

eng::GameObject* ObjectPool::PlayFx(std::string_view name, float seconds, const eng::Vec3& position,
                                    const eng::Vec3& scale) {
    eng::GameObject* fx = Get("Particle", name, GetTrans(), false);
    if (!fx) return nullptr;
    fx->transform().SetPosition(position);
    fx->transform().SetLocalScale(scale);
    std::weak_ptr<eng::GameObject> weak = fx->shared_from_this();
    TimeDelayCtrl::Instance().AddDelay(seconds, [this, weak] {
        if (auto object = weak.lock()) Recycle(object.get(), true);
    });
    return fx;
}

void ObjectPool::Clear() {
    poolDic.clear();
    GODic.clear();
    templateScale_.clear();
    pooled_.clear();
    issued_.clear();
}
