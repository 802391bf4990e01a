/*
 * Looks up interface templates as JSON trees and builds objects from a whole tree or from one node
 * inside it. Both builders go through Load, so a missing template is logged there and ends in
 * nullptr.
 */
#include "framework/window/UITemplate.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Prefab.h"

const nlohmann::json* UITemplate::Load(const std::string& path) {
    const nlohmann::json* tree = eng::Resources::Current().LoadJson(path);
    if (!tree) {
        // Tests for the prefix: "ui/Win_Shop" gets the window wording, "ui/Prefab/WindowMask" the
        // other.
        bool window = path.rfind("ui/Win_", 0) == 0;
        eng::Log::Error((window ? "Failed UIPrb_Local from " : "Failed Load_UIPrefab from ") + path);
    }
    return tree;
}

eng::GameObject* UITemplate::Instantiate(const std::string& path, eng::GameObject* parent) {
    const nlohmann::json* tree = Load(path);
    return tree ? eng::Prefab::Instantiate(*tree, parent) : nullptr;
}

eng::GameObject* UITemplate::InstantiateChild(const std::string& path, const std::string& childPath,
                                              eng::GameObject* parent) {
    const nlohmann::json* node = Load(path);
    size_t start = 0;
    // For "List/Cell" the first pass takes "List" and moves start to 5; the second finds no slash,
    // takes "Cell" and stops. A name without a match makes node null and ends the walk.
    while (node && start <= childPath.size()) {
        size_t end = childPath.find('/', start);
        std::string name = childPath.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const nlohmann::json* next = nullptr;
        if (auto it = node->find("children"); it != node->end()) {
            for (const auto& child : *it) {
                // The loop runs on after a match, so the last of several children with the same
                // name is taken.
                if (child.value("name", "") == name) next = &child;
            }
        }
        node = next;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    if (!node) {
        eng::Log::Error("no node " + childPath + " in " + path);
        return nullptr;
    }
    return eng::Prefab::Instantiate(*node, parent);
}
