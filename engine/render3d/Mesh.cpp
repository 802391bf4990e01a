/*
 * Merges meshes into one vertex and index list and measures the box around the result.
 */
#include "engine/render3d/Mesh.h"

#include <glm/gtc/matrix_inverse.hpp>

namespace eng {

void Mesh::Append(const Mesh& part, const glm::mat4& placement, Color tint) {
    // Taken before any vertex is added, so index 0 of part lands on its first copied vertex. part
    // must not be this mesh, whose vertices grow during the loop.
    int base = static_cast<int>(vertices.size());
    // The inverse transpose keeps normals perpendicular to their surface under uneven scaling; a
    // zero scale on an axis has no inverse.
    glm::mat3 normals = glm::inverseTranspose(glm::mat3(placement));
    for (const MeshVertex& v : part.vertices) {
        vertices.push_back({glm::vec3(placement * glm::vec4(v.position, 1.0f)), glm::normalize(normals * v.normal),
                            v.color * tint});
    }
    for (int i : part.indices) indices.push_back(base + i);
}

glm::vec3 Mesh::boundsMin() const {
    if (vertices.empty()) return glm::vec3(0.0f);
    glm::vec3 lo = vertices[0].position;
    for (const MeshVertex& v : vertices) lo = glm::min(lo, v.position);
    return lo;
}

glm::vec3 Mesh::boundsMax() const {
    if (vertices.empty()) return glm::vec3(0.0f);
    glm::vec3 hi = vertices[0].position;
    for (const MeshVertex& v : vertices) hi = glm::max(hi, v.position);
    return hi;
}

}  // namespace eng
