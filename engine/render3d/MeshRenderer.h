#pragma once
#include <memory>
#include <string>

#include "engine/render/Color.h"
#include "engine/render3d/Drawable3D.h"
#include "engine/render3d/Mesh.h"
#include "engine/render3d/TriangleList.h"
#include "engine/scene/Component.h"

namespace eng {

// Draws a mesh of the model library (or one of its own) at its object, tinted by colour.
class MeshRenderer : public Component, public Drawable3D {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(const std::string& model, Color color = Color::White()) : color(color) { SetModel(model); }

    // Looks the model up in the current runtime's library; an unknown name draws nothing.
    void SetModel(const std::string& name);
    // The triangles drawn of the mesh are kept from frame to frame: set it again after changing it.
    void SetMesh(std::shared_ptr<const Mesh> mesh, std::string name = "");
    const std::string& model() const { return model_; }
    const Mesh* mesh() const { return mesh_.get(); }

    Color color = Color::White();

    void Draw3D(TriangleList& out, const glm::mat4& world) const override;

private:
    std::string model_;
    std::shared_ptr<const Mesh> mesh_;
    mutable TriangleList::MeshCache cache_;
};

}  // namespace eng
