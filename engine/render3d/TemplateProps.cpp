/*
 * Looks up template keys and converts them with a check of their JSON kind. Each getter leaves its
 * output untouched when the key is missing, and logs through Bad when the value does not fit, so
 * callers set defaults first and need not test a result.
 */
#include "engine/render3d/TemplateProps.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"

namespace eng {

namespace {

// True for an array of lo to hi entries, both ends included, that are all numbers.
bool Numbers(const nlohmann::json& v, size_t lo, size_t hi) {
    if (!v.is_array() || v.size() < lo || v.size() > hi) return false;
    for (const auto& e : v) {
        if (!e.is_number()) return false;
    }
    return true;
}

}  // namespace

const nlohmann::json* TemplateProps::Find(const char* key) const {
    if (!props_.is_object()) return nullptr;
    auto it = props_.find(key);
    return it == props_.end() ? nullptr : &*it;
}

void TemplateProps::Bad(const char* key) const {
    Log::Error(std::string("Prefab: bad \"") + key + "\" of " + type_ + " on " + object_.Path());
}

void TemplateProps::Get(const char* key, float& out) const {
    // Whole numbers are accepted as well. The void cast gives both branches the same type.
    if (const auto* v = Find(key)) v->is_number() ? void(out = v->get<float>()) : Bad(key);
}

void TemplateProps::Get(const char* key, int& out) const {
    // A number written as 2.0 is parsed as floating point and is refused here.
    if (const auto* v = Find(key)) v->is_number_integer() ? void(out = v->get<int>()) : Bad(key);
}

void TemplateProps::Get(const char* key, bool& out) const {
    if (const auto* v = Find(key)) v->is_boolean() ? void(out = v->get<bool>()) : Bad(key);
}

void TemplateProps::Get(const char* key, std::string& out) const {
    if (const auto* v = Find(key)) v->is_string() ? void(out = v->get<std::string>()) : Bad(key);
}

void TemplateProps::Get(const char* key, glm::vec3& out) const {
    const auto* v = Find(key);
    if (!v) return;
    if (!Numbers(*v, 3, 3)) return Bad(key);
    out = {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>()};
}

void TemplateProps::Get(const char* key, Color& out) const {
    const auto* v = Find(key);
    if (!v) return;
    // The text is parsed into a separate colour, so a failed parse cannot disturb the default.
    Color c;
    if (v->is_string() && Color::FromHtml(v->get<std::string>(), c)) {
        out = c;
    } else if (Numbers(*v, 3, 4)) {
        out = {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>(), v->size() == 4 ? (*v)[3].get<float>() : 1.0f};
    } else {
        Bad(key);
    }
}

void TemplateProps::GetMask(const char* key, uint32_t& out) const {
    const auto* v = Find(key);
    if (!v) return;
    if (v->is_number_unsigned() || v->is_number_integer()) {
        // Going through a signed 64-bit value lets -1 stand for all 32 bits set.
        out = static_cast<uint32_t>(v->get<int64_t>());
        return;
    }
    if (!v->is_array()) return Bad(key);
    uint32_t mask = 0;
    for (const auto& e : *v) {
        // An entry that is neither a whole number nor text becomes -1 and fails the range check.
        int layer = e.is_number_integer() ? e.get<int>() : e.is_string() ? Prefab::LayerFromName(e.get<std::string>()) : -1;
        // One bad entry rejects the whole list; out is written only after the loop.
        if (layer < 0 || layer >= 32) return Bad(key);
        // Layers 0 and 3 give 1 | 8 = 9; an empty list gives 0, which selects no layer.
        mask |= 1u << layer;
    }
    out = mask;
}

}  // namespace eng
