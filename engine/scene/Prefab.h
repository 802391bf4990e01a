#pragma once
#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"

namespace eng {

// Builds scene objects from a template: a JSON node tree
//   {"name": "Root", "active": true, "tag": "", "layer": "Ray",
//    "position": [x,y,z], "rotation": [ex,ey,ez], "scale": [x,y,z],
//    "components": [{"type": "Image", ...props}], "children": [ ... ]}
// Component types are registered by name by the modules that define them.
// The whole tree is built inactive, then switched on, so every Awake sees its children.
class Prefab {
public:
    using Factory = std::function<void(GameObject& object, const nlohmann::json& props)>;

    static void RegisterComponent(const std::string& type, Factory factory);
    static bool HasComponentType(const std::string& type);

    // The copy is named after the template root; nullptr (with an error line) for a malformed tree.
    static GameObject* Instantiate(const nlohmann::json& tree, GameObject* parent = nullptr);

    // Layer numbers by name ("Default" 0, "UI" 5, "Ray", "TavoUIObject3D", ...).
    static int LayerFromName(const std::string& name);
    static const std::string& LayerName(int layer);

private:
    static std::map<std::string, Factory>& Factories();
    static GameObject* Build(const nlohmann::json& node, GameObject* parent, bool& ok);
};

}  // namespace eng
