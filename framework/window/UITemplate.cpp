#include "framework/window/UITemplate.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Prefab.h"

const nlohmann::json* UITemplate::Load(const std::string& path) {
    const nlohmann::json* tree = eng::Resources::Current().LoadJson(path);
    if (!tree) {
        bool window = path.rfind("ui/Win_", 0) == 0;
        eng::Log::Error((window ? "Failed UIPrb_Local from " : "Failed Load_UIPrefab from ") + path);
    }
    return tree;
}

eng::GameObject* UITemplate::Instantiate(const std::string& path, eng::GameObject* parent) {
    const nlohmann::json* tree = Load(path);
    return tree ? eng::Prefab::Instantiate(*tree, parent) : nullptr;
}
