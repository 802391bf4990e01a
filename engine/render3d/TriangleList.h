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
    struct Tri {
        float depth;
        Vertex v[3];
    };
    // All of the camera and the light that a mesh's triangles are made from.
    struct View {
        glm::mat4 worldToCamera{1.0f};
        glm::vec2 size{0.0f};
        float focalX = 1, focalY = 1, near = 0.1f, far = 50;
        uint32_t lit = 0, flat = 0;
        glm::vec3 towardsLight{0, 1, 0};  // camera space
        Color color = Color::Clear(), ambient = Color::Clear();
        float intensity = 0;
    };

public:
    // The triangles one mesh gave the last list that drew it, taken again while the mesh, its
    // matrix, its tint, the camera and the light are the very bits they were made from. The
    // mesh must not change while cached: its owner clears the cache when it sets another. A
    // list reads the triangles where the cache holds them, up to its Build: a cache lives and
    // is drawn into no other list until then.
    class MeshCache {
    public:
        void Clear() { mesh_ = nullptr; }

    private:
        friend class TriangleList;
        const Mesh* mesh_ = nullptr;  // what the box and the triangles are of
        glm::vec3 lo_{0.0f}, hi_{0.0f};
        glm::mat4 modelToWorld_{1.0f};
        Color tint_;
        View view_;
        std::vector<Tri> tris_;
        // The list that last drew it, and its Begin then: a cache already read by the list it
        // is drawn into again is not made again in place.
        const TriangleList* drawnBy_ = nullptr;
        uint64_t drawnIn_ = 0;
    };

    // light may be nullptr: colours are drawn unlit.
    void Begin(const Camera& camera, const DirectionalLight* light);

    // Back faces (normals pointing away from the camera) are dropped.
    void AddMesh(const Mesh& mesh, const glm::mat4& modelToWorld, Color tint, MeshCache* cache = nullptr);
    // A square of the given world size facing the camera, unlit.
    void AddBillboard(const glm::vec3& world, float size, Color color);

    int triangleCount() const { return static_cast<int>(count_); }
    // Back to front, three vertices a triangle, in output pixels.
    void Build(std::vector<Vertex>& vertices);

private:
    struct CamVertex {
        glm::vec3 p;  // camera space
        Color color;
    };
    // Triangles in the order added: of a cache, or of the list's own from first on.
    struct Run {
        const MeshCache* cache;
        size_t first, count;
    };
    void AddOwnSince(size_t first);
    void AddCached(MeshCache& cache, const Mesh& mesh, const glm::mat4& modelToWorld, Color tint);
    // True when the cache holds this mesh's triangles for the matrix, the tint and this view.
    bool Holds(const MeshCache& cache, const Mesh& mesh, const glm::mat4& modelToWorld, Color tint) const;
    void MakeMesh(const Mesh& mesh, const glm::mat4& modelToWorld, Color tint, glm::vec3 lo, glm::vec3 hi);
    // True when no triangle of the mesh can reach the output (its box is past one edge).
    bool OutOfView(glm::vec3 lo, glm::vec3 hi, const glm::mat4& toCamera) const;
    void AddCameraTriangle(const CamVertex& a, const CamVertex& b, const CamVertex& c);
    void AddProjected(const CamVertex* poly, int count);
    Color Lit(const glm::vec3& worldNormal, Color base) const;

    View view_;
    const DirectionalLight* light_ = nullptr;
    std::vector<Tri> tris_;  // its own
    std::vector<Tri>* into_ = &tris_;  // where triangles being made go
    std::vector<Run> runs_;
    size_t count_ = 0;
    uint64_t begun_ = 0;
    std::vector<const Tri*> sorted_;
    std::vector<CamVertex> scratch_;
    std::vector<glm::vec3> normals_;
    std::vector<uint32_t> keys_;
    std::vector<int> order_, spareOrder_;
};

}  // namespace eng
