#pragma once
#include <glm/glm.hpp>

namespace eng {

class TriangleList;

// A component that adds triangles to the 3D pass of each camera that sees its layer;
// world is its object's local-to-world matrix.
class Drawable3D {
public:
    virtual ~Drawable3D() = default;
    virtual void Draw3D(TriangleList& out, const glm::mat4& world) const = 0;
};

}  // namespace eng
