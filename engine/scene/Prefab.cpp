/*
 * Builds object trees from JSON nodes, using a registry of component factories and a table of
 * layer names that the whole program shares. Instantiate has Build create the tree recursively and
 * then moves the finished root to its real parent, which is when hooks can first run. A bad
 * transform abandons the whole tree, while an unknown component type or a factory that throws a
 * standard exception is logged and the build goes on. Factories therefore have to be registered
 * before a tree that names them is built.
 */
#include "engine/scene/Prefab.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"

namespace eng {

namespace {

// A name's position is its layer number, so entries are only ever appended; reordering them would
// renumber layers.
std::vector<std::string>& LayerNames() {
    static std::vector<std::string> names = {"Default", "TransparentFX", "Ignore Raycast", "Water", "UI", "Ray",
                                             "TavoUIObject3D"};
    return names;
}

// A missing key counts as success and leaves out at the caller's default. A failure can leave it
// partly written: [1, 2, "x"] sets the first two values.
bool ReadVec3(const nlohmann::json& node, const char* key, Vec3& out) {
    auto it = node.find(key);
    if (it == node.end()) return true;
    if (!it->is_array() || it->size() != 3) return false;
    for (int i = 0; i < 3; ++i) {
        if (!(*it)[i].is_number()) return false;
        out[i] = (*it)[i].get<float>();
    }
    return true;
}

// A string member of an object node, read in place; the fallback when the node has none.
const std::string& StringOr(const nlohmann::json& node, const char* key, const std::string& fallback) {
    // The result may refer to the fallback itself, so the fallback must outlive it; Build passes
    // static strings for this reason.
    auto it = node.find(key);
    return it == node.end() ? fallback : it->get_ref<const std::string&>();
}

}  // namespace

std::map<std::string, Prefab::Factory>& Prefab::Factories() {
    // Created on first use, so registration works even during static initialization. Registering a
    // type again replaces its factory.
    static std::map<std::string, Factory> factories;
    return factories;
}

void Prefab::RegisterComponent(const std::string& type, Factory factory) { Factories()[type] = std::move(factory); }

bool Prefab::HasComponentType(const std::string& type) { return Factories().count(type) > 0; }

int Prefab::LayerFromName(const std::string& name) {
    auto& names = LayerNames();
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return static_cast<int>(i);
    }
    // An unknown name gets the next free number: the table starts with seven names, so the first
    // new one becomes 7.
    names.push_back(name);
    return static_cast<int>(names.size() - 1);
}

const std::string& Prefab::LayerName(int layer) {
    static const std::string none;
    auto& names = LayerNames();
    return layer >= 0 && layer < static_cast<int>(names.size()) ? names[static_cast<size_t>(layer)] : none;
}

GameObject* Prefab::Instantiate(const nlohmann::json& tree, GameObject* parent) {
    if (!tree.is_object()) {
        Log::Error("Prefab: template is not an object");
        return nullptr;
    }
    // Built under an inactive holder so that no hook runs before the tree is complete.
    GameObject* holder = Runtime::Current().scene().CreateObject("(building)");
    holder->SetActive(false);
    bool ok = true;
    GameObject* root = Build(tree, holder, ok);
    if (!ok || !root) {
        // Takes the partly built tree along, since it still hangs under the holder.
        GameObject::Destroy(holder);
        return nullptr;
    }
    // Passing false keeps the template's local position, rotation and scale relative to the new
    // parent; a null parent makes the object a scene root.
    root->SetParent(parent, false);
    GameObject::Destroy(holder);
    return root;
}

GameObject* Prefab::Build(const nlohmann::json& node, GameObject* parent, bool& ok) {
    static const std::string kDefaultName = "GameObject", kNoTag;
    GameObject* object = Runtime::Current().scene().CreateObject(StringOr(node, "name", kDefaultName), parent);
    object->SetActive(node.value("active", true));
    object->tag = StringOr(node, "tag", kNoTag);
    if (auto layer = node.find("layer"); layer != node.end()) {
        object->layer = layer->is_number_integer() ? layer->get<int>()
                                                   : LayerFromName(layer->get_ref<const std::string&>());
    }
    Transform& t = object->transform();
    Vec3 position = t.localPosition(), euler(0.0f), scale = t.localScale();
    const bool read = ReadVec3(node, "position", position) && ReadVec3(node, "rotation", euler) &&
                      ReadVec3(node, "scale", scale);
    t.SetLocalPosition(position);
    t.SetLocalScale(scale);
    if (!read) {
        Log::Error("Prefab: bad transform on " + object->Path());
        ok = false;
        return object;
    }
    t.SetLocalEulerAngles(euler);
    if (auto comps = node.find("components"); comps != node.end() && comps->is_array()) {
        for (const auto& comp : *comps) {
            std::string type = comp.value("type", std::string());
            auto it = Factories().find(type);
            if (it == Factories().end()) {
                Log::Error("Prefab: unknown component type \"" + type + "\" on " + object->Path());
                continue;
            }
            // Whatever the factory attached before throwing stays on the object.
            try {
                it->second(*object, comp);
            } catch (const std::exception& e) {
                Log::Error("Prefab: component \"" + type + "\" on " + object->Path() + ": " + e.what());
            }
        }
    }
    // Children come after the components, so a factory cannot find them on its object yet.
    if (auto kids = node.find("children"); kids != node.end() && kids->is_array()) {
        for (const auto& child : *kids) {
            if (!child.is_object()) continue;
            Build(child, object, ok);
            // Every level returns on failure, up to Instantiate, which discards the tree.
            if (!ok) return object;
        }
    }
    return object;
}

}  // namespace eng
