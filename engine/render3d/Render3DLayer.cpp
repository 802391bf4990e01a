/*
 * Begins the frame on the wrapped screen, then draws the screen cameras over it if the pass still
 * exists.
 */
#include "engine/render3d/Render3DLayer.h"

#include "engine/render3d/Render3D.h"
#include "engine/scene/Scene.h"

namespace eng {

void Render3DLayer::BeginFrame(Color clear) {
    screen_->BeginFrame(clear);
    if (auto pass = pass_.lock()) Scene::Guard("3D pass", [&] { pass->DrawScreenCameras(); });
}

}  // namespace eng
