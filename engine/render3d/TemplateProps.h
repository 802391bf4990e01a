#pragma once
#include <string>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/render/Color.h"

namespace eng {

class GameObject;

// Reads the properties of a component in a template; a value of the wrong kind is logged
// and leaves the default in place.
class TemplateProps {
public:
    TemplateProps(GameObject& object, const nlohmann::json& props, const char* type)
        : object_(object), props_(props), type_(type) {}

    GameObject& object() const { return object_; }
    bool Has(const char* key) const { return props_.is_object() && props_.contains(key); }
    const nlohmann::json* Find(const char* key) const;
    void Get(const char* key, float& out) const;
    void Get(const char* key, int& out) const;
    void Get(const char* key, bool& out) const;
    void Get(const char* key, std::string& out) const;
    void Get(const char* key, glm::vec3& out) const;
    // "#rrggbb" text or [r, g, b(, a)] in 0..1.
    void Get(const char* key, Color& out) const;
    // A layer mask: a list of layer names or numbers, or one number as the bits.
    void GetMask(const char* key, uint32_t& out) const;
    void Bad(const char* key) const;

private:
    GameObject& object_;
    const nlohmann::json& props_;
    const char* type_;
};

}  // namespace eng
