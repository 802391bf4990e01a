/*
 * Walks the scene tree once per change and serves cameras and drawables from the result. Both
 * getters go through Refresh; the light is cached apart, under its own version.
 */
#include "engine/render3d/SceneDrawables.h"

#include "engine/render3d/Camera.h"
#include "engine/render3d/DirectionalLight.h"
#include "engine/render3d/Drawable3D.h"
#include "engine/scene/Scene.h"

namespace eng {

const std::vector<Camera*>& SceneDrawables::Cameras(const Scene& scene) {
    Refresh(scene);
    return cameras_;
}

const std::vector<SceneDrawables::Drawn>& SceneDrawables::Drawables(const Scene& scene) {
    Refresh(scene);
    return drawn_;
}

DirectionalLight* SceneDrawables::Light(const Scene& scene) {
    // Both scene and version are compared, since two scenes may have equal version numbers. A null
    // result is cached too, so a scene without a light is not searched again each frame.
    if (lightScene_ != &scene || lightVersion_ != scene.structureVersion()) {
        light_ = scene.FindObjectOfType<DirectionalLight>();
        lightScene_ = &scene;
        lightVersion_ = scene.structureVersion();
    }
    return light_;
}

void SceneDrawables::Refresh(const Scene& scene) {
    if (scene_ == &scene && version_ == scene.hierarchyVersion()) return;
    scene_ = &scene;
    version_ = scene.hierarchyVersion();
    cameras_.clear();
    drawn_.clear();
    for (const auto& root : scene.roots()) Collect(*root);
}

void SceneDrawables::Collect(GameObject& object) {
    for (const auto& c : object.components()) {
        if (auto* camera = dynamic_cast<Camera*>(c.get())) cameras_.push_back(camera);
        if (const auto* d = dynamic_cast<const Drawable3D*>(c.get())) drawn_.push_back({&object, c.get(), d});
    }
    // An object's own components go in before its children's, which keeps them side by side in the
    // list.
    for (int i = 0; i < object.childCount(); ++i) Collect(*object.GetChild(i));
}

}  // namespace eng
