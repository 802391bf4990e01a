#pragma once
#include <string>
#include <vector>

#include "engine/render3d/MeshRenderer.h"

namespace eng {

// A mesh renderer with blend shapes: each shape moves every vertex by its own offset, scaled
// by the shape's weight (0 none, 100 the full shape). The 3D pass draws the blended mesh.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    static void RegisterTemplate();

    struct BlendShape {
        std::string name;
        std::vector<glm::vec3> deltas;  // one per vertex of the mesh
    };

    // A shape that takes every vertex v to pivot + scale * (v - pivot) + offset.
    void AddBlendShape(const std::string& name, const glm::vec3& pivot, const glm::vec3& scale, const glm::vec3& offset);
    int blendShapeCount() const { return static_cast<int>(shapes_.size()); }
    // Weights of unknown indices are ignored on set and read as 0.
    void SetBlendShapeWeight(int index, float weight);
    float GetBlendShapeWeight(int index) const;
    // The vertex as drawn, in the mesh's own units.
    glm::vec3 BlendedPosition(int vertex) const;

    void Draw3D(TriangleList& out, const glm::mat4& world) const override;

private:
    std::vector<BlendShape> shapes_;
    std::vector<float> weights_;
    mutable Mesh blended_;
};

}  // namespace eng
