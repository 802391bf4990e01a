#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render3d/Mesh.h"

namespace eng {

class Camera;
class DirectionalLight;

// The triangles of one camera's frame: transformed to camera space, lit, cut at the near
// plane, projected to pixels, cut to a band one screen wide around the output (so every
// corner stays in the range SDL's triangle fill draws) and sorted back to front by their
// farthest corner (painter's order per triangle).
class TriangleList {
public:
    // light may be nullptr: colours are drawn unlit.
    void Begin(const Camera& camera, const DirectionalLight* light);

    // Back faces (normals pointing away from the camera) are dropped.
    void AddMesh(const Mesh& mesh, const glm::mat4& modelToWorld, Color tint);
    // A square of the given world size facing the camera, unlit.
    void AddBillboard(const glm::vec3& world, float size, Color color);

    int triangleCount() const { return static_cast<int>(tris_.size()); }
    // Back to front, three vertices a triangle, in output pixels.
    void Build(std::vector<Vertex>& vertices);

private:
    struct CamVertex {
        glm::vec3 p;  // camera space
        Color color;
    };
    struct Tri {
        float depth;
        Vertex v[3];
    };
    // True when no triangle of the mesh can reach the output (its box is past one edge).
    bool OutOfView(const Mesh& mesh, const glm::mat4& toCamera) const;
    void AddCameraTriangle(const CamVertex& a, const CamVertex& b, const CamVertex& c);
    void AddProjected(const CamVertex* poly, int count);
    Color Lit(const glm::vec3& worldNormal, Color base) const;

    glm::mat4 worldToCamera_{1.0f};
    glm::vec2 size_{0.0f};
    float focalX_ = 1, focalY_ = 1, near_ = 0.1f, far_ = 50;
    const DirectionalLight* light_ = nullptr;
    glm::vec3 towardsLight_{0, 1, 0};
    std::vector<Tri> tris_;
    glm::vec3 towardsLightCamera_{0, 1, 0};
    std::vector<CamVertex> scratch_;
    std::vector<glm::vec3> normals_;
    std::vector<uint32_t> keys_;
    std::vector<int> order_, spareOrder_;
};

}  // namespace eng
