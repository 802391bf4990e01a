#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Color.h"

namespace eng {

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
    Color color;
};

// Triangles with per-vertex normals and colours, in the model's own units.
class Mesh {
public:
    std::vector<MeshVertex> vertices;
    std::vector<int> indices;  // three per triangle

    int triangleCount() const { return static_cast<int>(indices.size() / 3); }
    // Adds another mesh moved by the matrix and tinted by the colour.
    void Append(const Mesh& part, const glm::mat4& placement, Color tint = Color::White());
    // Smallest box around every vertex; zero size for an empty mesh.
    glm::vec3 boundsMin() const;
    glm::vec3 boundsMax() const;
};

}  // namespace eng
