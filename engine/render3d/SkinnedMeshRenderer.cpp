/*
 * Blends a mesh on the CPU: AddBlendShape stores one offset per vertex, BlendedPosition sums the
 * weighted offsets, and Draw3D sends the resulting mesh to the triangle list. shapes_ and weights_
 * run in parallel and grow together. The offsets are taken from the mesh set at the time, so the
 * model must be set before its shapes are added.
 */
#include "engine/render3d/SkinnedMeshRenderer.h"

#include "engine/render3d/TemplateProps.h"
#include "engine/render3d/TriangleList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"

namespace eng {

namespace {

using json = nlohmann::json;

void AddSkinned(GameObject& object, const json& props) {
    TemplateProps p(object, props, "SkinnedMeshRenderer");
    auto* r = object.AddComponent<SkinnedMeshRenderer>();
    std::string model = "Box";
    p.Get("model", model);
    r->SetModel(model);
    p.Get("color", r->color);
    const json* shapes = p.Find("blendShapes");
    if (!shapes) return;
    // A bad list is logged, and the renderer stays in place without shapes.
    if (!shapes->is_array()) return p.Bad("blendShapes");
    for (const json& node : *shapes) {
        TemplateProps shape(object, node, "SkinnedMeshRenderer blend shape");
        std::string name;
        glm::vec3 pivot(0.0f), scale(1.0f), offset(0.0f);
        shape.Get("name", name);
        shape.Get("pivot", pivot);
        shape.Get("scale", scale);
        shape.Get("offset", offset);
        r->AddBlendShape(name, pivot, scale, offset);
    }
}

}  // namespace

void SkinnedMeshRenderer::RegisterTemplate() { Prefab::RegisterComponent("SkinnedMeshRenderer", AddSkinned); }

void SkinnedMeshRenderer::AddBlendShape(const std::string& name, const glm::vec3& pivot, const glm::vec3& scale,
                                        const glm::vec3& offset) {
    // Without a mesh the shape is still added with no offsets, so later shapes keep their indices.
    BlendShape shape{name, {}};
    if (const Mesh* base = mesh()) {
        for (const MeshVertex& v : base->vertices) {
            // With pivot 0, scale (1, 2, 1) and no offset, a vertex at y = 0.5 goes to 1.0, so its
            // delta is 0.5; at weight 50 it is drawn at 0.75.
            shape.deltas.push_back(pivot + scale * (v.position - pivot) + offset - v.position);
        }
    }
    shapes_.push_back(std::move(shape));
    weights_.push_back(0.0f);
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index >= 0 && index < blendShapeCount()) weights_[static_cast<size_t>(index)] = weight;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    return index >= 0 && index < blendShapeCount() ? weights_[static_cast<size_t>(index)] : 0.0f;
}

glm::vec3 SkinnedMeshRenderer::BlendedPosition(int vertex) const {
    const Mesh* base = mesh();
    if (!base || vertex < 0 || vertex >= static_cast<int>(base->vertices.size())) return glm::vec3(0.0f);
    glm::vec3 p = base->vertices[static_cast<size_t>(vertex)].position;
    for (size_t s = 0; s < shapes_.size(); ++s) {
        // The size check covers shapes that hold fewer deltas than the current mesh has vertices.
        if (weights_[s] != 0 && static_cast<size_t>(vertex) < shapes_[s].deltas.size()) {
            p += shapes_[s].deltas[static_cast<size_t>(vertex)] * (weights_[s] / 100.0f);
        }
    }
    return p;
}

void SkinnedMeshRenderer::Draw3D(TriangleList& out, const glm::mat4& world) const {
    const Mesh* base = mesh();
    if (!base) return;
    bool still = true;
    for (float w : weights_) still = still && w == 0;
    // With every weight at zero the plain renderer draws the base mesh and nothing is copied.
    if (still) return MeshRenderer::Draw3D(out, world);
    blended_.vertices = base->vertices;
    blended_.indices = base->indices;
    for (size_t i = 0; i < blended_.vertices.size(); ++i) blended_.vertices[i].position = BlendedPosition(static_cast<int>(i));
    // No cache is passed: blended_ keeps its address while its positions change, and a MeshCache
    // knows a mesh by its address.
    out.AddMesh(blended_, world, color);
}

}  // namespace eng
