#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace eng {
class GameObject;
}

// Interface templates from the resource store: "ui/Win_" + window class and "ui/Prefab/" + name.
class UITemplate {
public:
    // The parsed tree, nullptr with the loader's error line when missing or malformed.
    static const nlohmann::json* Load(const std::string& path);
    // A copy of the template under parent; nullptr (logged) when it cannot be built.
    static eng::GameObject* Instantiate(const std::string& path, eng::GameObject* parent = nullptr);
    // A copy of the template's node at a slash path of child names (a cell template cloned
    // under its parent); nullptr (logged) when the path names no node.
    static eng::GameObject* InstantiateChild(const std::string& path, const std::string& childPath,
                                             eng::GameObject* parent);
};
