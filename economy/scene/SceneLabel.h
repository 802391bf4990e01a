#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/render3d/Camera.h"
#include "engine/scene/GameObject.h"

// An interface panel that follows a point of the 3D scene: it lives on the overlay canvas
// "FactoryScene" and is put each frame where the main camera sees its anchor object.
// Hidden while its anchor is inactive, behind the camera or no camera draws.
class SceneLabel : public eng::Component {
public:
    // The overlay canvas under the windows, made on first use.
    static eng::GameObject* OverlayCanvas();

    // Makes the panel (named name, size in canvas units) for this anchor.
    eng::GameObject* Build(const std::string& name, glm::vec2 size);
    eng::GameObject* panel() const { return panel_.lock().get(); }
    void Follow();

    // The camera it follows (a side scene's or the farm's); the factory camera when unset.
    eng::Ref<eng::Camera> camera;

protected:
    void LateUpdate() override { Follow(); }
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::weak_ptr<eng::GameObject> panel_;
    bool shown_ = false;
};
