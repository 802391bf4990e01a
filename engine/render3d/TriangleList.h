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
        Vertex v[3];
    };
    // Triangles with their sort keys apart, so the sort reads the keys alone.
    struct Tris {
        std::vector<Tri> tris;
        std::vector<uint32_t> keys;  // FarFirstKey of the farthest corner's depth
        size_t size() const { return tris.size(); }
        void clear() {
            tris.clear();
            keys.clear();
        }
    };
    // A mesh's vertices lit for one view: their normals in camera space and their colours. They
    // hang on the mesh, its tint, the view and the turn and scale of its matrix, not on where
    // the matrix moves it.
    struct VertexShades {
        std::vector<glm::vec3> normals;
        std::vector<Color> colors;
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
        Tris tris_;
        VertexShades shades_;
        bool shaded_ = false;  // shades_ hold the vertices of mesh_ for tint_, view_ and modelToWorld_'s turn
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
    // A corner in output pixels, with the camera depth it carries for the painter's order.
    struct Corner {
        glm::vec2 p;
        Color color;
        float z;
    };
    // A triangle's sort key and its place in the order added.
    struct Keyed {
        uint32_t key, index;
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
    // Makes the mesh's triangles, shading its vertices first unless shaded says shades hold
    // them already. False when it shaded nothing: the mesh is empty or out of view.
    bool MakeMesh(const Mesh& mesh, const glm::mat4& modelToWorld, Color tint, glm::vec3 lo, glm::vec3 hi,
                  VertexShades& shades, bool shaded);
    void Shade(const Mesh& mesh, const glm::mat4& modelToWorld, Color tint, VertexShades& out) const;
    // Each vertex in camera space, and in output pixels where it lies in front of the near plane.
    void Place(const Mesh& mesh, const glm::mat4& toCamera, const VertexShades& shades);
    // True when no triangle of the mesh can reach the output (its box is past one edge).
    bool OutOfView(glm::vec3 lo, glm::vec3 hi, const glm::mat4& toCamera) const;
    void AddCameraTriangle(const CamVertex& a, const CamVertex& b, const CamVertex& c);
    void AddProjected(const CamVertex* poly, int count);
    // corners: room for eight, as the cut to the band may add some.
    void AddCorners(Corner* corners, int count);
    static int ClipToLine(const Corner* in, int count, Corner* out, int axis, float limit, bool keepBelow);
    glm::vec2 Project(const glm::vec3& cameraPoint) const;
    Color Lit(const glm::vec3& worldNormal, Color base) const;

    View view_;
    const DirectionalLight* light_ = nullptr;
    Tris tris_;  // its own
    Tris* into_ = &tris_;  // where triangles being made go
    std::vector<Run> runs_;
    size_t count_ = 0;
    uint64_t begun_ = 0;
    std::vector<const Tri*> added_;  // every triangle of the frame, in the order added
    std::vector<Keyed> order_, spareOrder_;
    VertexShades shades_;  // of meshes drawn without a cache
    std::vector<glm::vec3> positions_;
    std::vector<Corner> corners_;
};

}  // namespace eng
