#pragma once
#include <memory>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render3d/SceneDrawables.h"
#include "engine/render3d/TriangleList.h"
#include "engine/scene/Component.h"

namespace eng {

class Camera;
class DirectionalLight;
class GameObject;
class Runtime;

// The 3D pass: every enabled camera draws the meshes and effects on the layers it sees,
// lit by the first active directional light. Cameras with a target texture draw in the
// Render phase; the others draw onto the screen right after it is cleared, so the 2D
// canvases drawn next lie over them.
//
//   auto screen = eng::Render3D::Install(runtime, platform->renderer());
//   eng::UISystem::Install(runtime, screen, dataDir);   // the UI draws through it
class Render3D {
public:
    // Sets the Render3D and Renderer services, registers the 3D component types for
    // templates and adds the Render-phase hook. Returns the renderer the UI draws through.
    static std::shared_ptr<Renderer> Install(Runtime& runtime, std::shared_ptr<Renderer> screen);
    // Registers MeshRenderer, Camera, DirectionalLight, Animator and ParticleBurst for templates.
    static void RegisterComponents();

    explicit Render3D(std::shared_ptr<Renderer> screen) : screen_(std::move(screen)) {}

    Renderer& screen() const { return *screen_; }

    // Cameras with a target texture, then the cameras asked for once (RequestRender).
    void DrawTargets();
    // Draws a camera with a target texture once in the next drawn frame, enabled or not.
    void RequestRender(Camera& camera);
    int pendingRequests() const { return static_cast<int>(requests_.size()); }
    // Cameras drawing to the screen, in depth order.
    void DrawScreenCameras();
    // One camera now, into its target texture when it has one, else onto the screen.
    void RenderCamera(const Camera& camera);
    // A whole frame without a UI: clear, the 3D pass, present.
    void RenderFrame(Color clear);

    // An object whose own meshes a screen camera draws, with the output pixels (origin
    // top-left) they cover, cut by the screen's edges.
    struct Shown {
        GameObject* object;
        const Camera* camera;
        PixelRect rect;
    };
    // By camera in depth order, objects in scene order.
    std::vector<Shown> ShownObjects() const;

    // One camera's triangles, back to front.
    void BuildFrame(const Camera& camera, TriangleList& out) const;
    int lastTriangleCount() const { return lastTriangles_; }

private:
    std::vector<Camera*> Cameras(bool withTarget) const;
    void Draw(const Camera& camera);

    std::shared_ptr<Renderer> screen_;
    mutable SceneDrawables found_;
    TriangleList list_;
    std::vector<Vertex> vertices_;
    std::vector<Ref<Camera>> requests_;
    int lastTriangles_ = 0;
};

}  // namespace eng
