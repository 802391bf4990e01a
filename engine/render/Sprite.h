#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"

namespace eng {

// A picture loaded from data/: its texture, its size in pixels and the nine-slice border
// (left, bottom, right, top, in pixels; zero when the sprite is not sliced).
struct Sprite {
    std::string path;
    std::shared_ptr<Texture> texture;
    glm::vec4 border{0.0f};
    bool placeholder = false;

    float width() const { return texture ? static_cast<float>(texture->width()) : 0.0f; }
    float height() const { return texture ? static_cast<float>(texture->height()) : 0.0f; }
};

}  // namespace eng
