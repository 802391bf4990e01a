/*
 * Holds a shared mesh and passes it to the triangle list with its tint and a cache. Both setters
 * clear the cache, because what it keeps belongs to the previous mesh.
 */
#include "engine/render3d/MeshRenderer.h"

#include "engine/render3d/ModelLibrary.h"
#include "engine/render3d/TriangleList.h"

namespace eng {

void MeshRenderer::SetModel(const std::string& name) {
    model_ = name;
    // An unknown name leaves mesh_ null while model_ still reports the name.
    mesh_ = ModelLibrary::Current().Get(name);
    cache_.Clear();
}

void MeshRenderer::SetMesh(std::shared_ptr<const Mesh> mesh, std::string name) {
    mesh_ = std::move(mesh);
    model_ = std::move(name);
    cache_.Clear();
}

}  // namespace eng

namespace eng {

void MeshRenderer::Draw3D(TriangleList& out, const glm::mat4& world) const {
    if (mesh_) out.AddMesh(*mesh_, world, color, &cache_);
}

}  // namespace eng
