/*
 * Lends model objects and private scenes to the 3D views and takes them back for reuse. Models
 * wait deactivated under the manager, pooled by name, while scenes move between sceneList and
 * inUseSceneList. Each GetScene spaces the scenes in use along z.
 */
#include "framework/views/TavoUIObject3DMgr.h"

#include <algorithm>

#include "engine/resources/Resources.h"
#include "engine/scene/Prefab.h"
#include "framework/views/TavoUIObject3DScene.h"

const nlohmann::json* TavoUIObject3DMgr::sceneTemplate() {
    if (!sceneLoaded_) {
        // Set before loading, so a missing template is looked for and logged once, not on every
        // call.
        sceneLoaded_ = true;
        sceneTemplate_ = eng::Resources::Current().LoadJson("Prefab/UIObject3D/UIObject3DScene");
        if (!sceneTemplate_) eng::Log::Error("TavoUIObject3DMgr: no scene template Prefab/UIObject3D/UIObject3DScene");
    }
    return sceneTemplate_;
}

eng::GameObject* TavoUIObject3DMgr::GetGo(const std::string& key, const nlohmann::json& tree) {
    std::vector<eng::GameObject*>& free = goPool[key];
    if (!free.empty()) {
        eng::GameObject* object = free.front();
        free.erase(free.begin());
        // A reused object is still inactive here; the caller activates it.
        return object;
    }
    eng::GameObject* object = eng::Prefab::Instantiate(tree, gameObject());
    // RecycleGo uses this name as the pool key, so it must not change while the object is lent
    // out.
    if (object) object->SetName(key);
    return object;
}

void TavoUIObject3DMgr::RecycleGo(eng::GameObject* object) {
    if (!object) return;
    object->SetParent(gameObject(), false);
    object->SetActive(false);
    goPool[object->name()].push_back(object);
}

TavoUIObject3DScene* TavoUIObject3DMgr::GetScene() {
    const nlohmann::json* tree = sceneTemplate();
    if (!tree) return nullptr;
    TavoUIObject3DScene* scene = nullptr;
    // Entries whose scene no longer exists read as null and are dropped on the way.
    while (!scene && !sceneList.empty()) {
        scene = sceneList.front().get();
        sceneList.erase(sceneList.begin());
    }
    if (!scene) {
        eng::GameObject* object = eng::Prefab::Instantiate(*tree, gameObject());
        if (!object) return nullptr;
        scene = object->GetOrAddComponent<TavoUIObject3DScene>();
        scene->Init();
    }
    inUseSceneList.emplace_back(scene);
    SortUseScene();
    scene->gameObject()->SetActive(true);
    return scene;
}

void TavoUIObject3DMgr::SortUseScene() {
    for (size_t i = 0; i < inUseSceneList.size(); ++i) {
        if (TavoUIObject3DScene* scene = inUseSceneList[i].get()) {
            // Three scenes in use sit at z 0, 100 and 200. Recycling one leaves the others in
            // place until the next GetScene.
            scene->transform().SetLocalPosition(eng::Vec3(0, -100, 100.0f * static_cast<float>(i)));
        }
    }
}

void TavoUIObject3DMgr::RecycleScene(TavoUIObject3DScene* scene) {
    if (!scene) return;
    scene->gameObject()->SetActive(false);
    sceneList.emplace_back(scene);
    auto used = std::find_if(inUseSceneList.begin(), inUseSceneList.end(),
                             [scene](const eng::Ref<TavoUIObject3DScene>& ref) { return ref.get() == scene; });
    if (used != inUseSceneList.end()) inUseSceneList.erase(used);
}

void TavoUIObject3DMgr::RecycleAllInUseScene() {
    // Works on a copy because RecycleScene erases from inUseSceneList during the loop.
    std::vector<eng::Ref<TavoUIObject3DScene>> used = inUseSceneList;
    for (const auto& ref : used) RecycleScene(ref.get());
}
