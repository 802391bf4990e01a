#pragma once
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/core/SceneSingleton.h"

class TavoUIObject3DScene;

// Pools the private scenes of the interface's 3D views and their model objects, so that a
// window opened again reuses them. Scenes in use sit 100 units apart, far below the world.
class TavoUIObject3DMgr : public SceneSingleton<TavoUIObject3DMgr> {
public:
    // The private scene's template, from "Prefab/UIObject3D/UIObject3DScene" on first use.
    const nlohmann::json* sceneTemplate();
    void SetSceneTemplate(const nlohmann::json* tree) { sceneTemplate_ = tree, sceneLoaded_ = true; }

    // A free copy of the template named key, or a new one.
    eng::GameObject* GetGo(const std::string& key, const nlohmann::json& tree);
    void RecycleGo(eng::GameObject* object);
    // Nothing without a scene template.
    TavoUIObject3DScene* GetScene();
    void RecycleScene(TavoUIObject3DScene* scene);
    void SortUseScene();
    void RecycleAllInUseScene();

    std::vector<eng::Ref<TavoUIObject3DScene>> sceneList;
    std::vector<eng::Ref<TavoUIObject3DScene>> inUseSceneList;
    std::map<std::string, std::vector<eng::GameObject*>> goPool;

private:
    const nlohmann::json* sceneTemplate_ = nullptr;
    bool sceneLoaded_ = false;
};
