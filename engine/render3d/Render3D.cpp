/*
 * Turns the scene's cameras, drawables and light into triangles and hands them to the screen
 * renderer. Each draw goes through BuildFrame, which fills a TriangleList from the lists cached in
 * found_, and then Build, which sorts it into vertices for one DrawGeometry call. Cameras with a
 * target are drawn from the Render-phase hook, screen cameras when the frame begins. The Add
 * functions at the top build the components from template properties and are reachable once
 * RegisterComponents has run. list_ and vertices_ are shared by all draws, so one camera must be
 * finished before the next starts.
 */
#include "engine/render3d/Render3D.h"

#include <algorithm>
#include <optional>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleBurst.h"
#include "engine/render3d/Camera.h"
#include "engine/render3d/DirectionalLight.h"
#include "engine/render3d/Drawable3D.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/render3d/Render3DLayer.h"
#include "engine/render3d/SceneDrawables.h"
#include "engine/render3d/SkinnedMeshRenderer.h"
#include "engine/render3d/TemplateProps.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Prefab.h"

namespace eng {

namespace {

using json = nlohmann::json;

// Calls visit(drawn) for each live drawable on a layer the camera sees, in scene order.
template <class Visit>
void ForEachSeen(const std::vector<SceneDrawables::Drawn>& drawables, const Camera& camera, Visit&& visit) {
    for (const SceneDrawables::Drawn& d : drawables) {
        // The cached list also holds disabled components, so the check is made anew on each walk.
        if (d.component->isActiveAndEnabled() && camera.Sees(d.object->layer)) visit(d);
    }
}

// The matrix is read at draw time, so a moved object needs no refresh of the cached list.
void AddOwn(const SceneDrawables::Drawn& d, TriangleList& out) { d.drawable->Draw3D(out, d.object->transform().LocalToWorld()); }

// The output pixels the triangles cover, cut by the output's edges; nullopt when none.
std::optional<PixelRect> Bounds(const std::vector<Vertex>& vertices, glm::vec2 size) {
    // The box starts inside out, so an empty vertex list fails the size test below and gives
    // nullopt.
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (const Vertex& v : vertices) {
        lo = glm::min(lo, v.pos);
        hi = glm::max(hi, v.pos);
    }
    // On an 800x600 output, triangles spanning (-50, 100) to (150, 300) are cut to (0, 100) to
    // (150, 300), giving the rect {0, 100, 150, 200}.
    lo = glm::max(lo, glm::vec2(0.0f));
    hi = glm::min(hi, size);
    if (hi.x <= lo.x || hi.y <= lo.y) return std::nullopt;
    return PixelRect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void AddMeshRenderer(GameObject& object, const json& props) {
    TemplateProps p(object, props, "MeshRenderer");
    auto* r = object.AddComponent<MeshRenderer>();
    // SetModel runs even when the template names no model, so the component ends up with the box.
    std::string model = "Box";
    p.Get("model", model);
    r->SetModel(model);
    p.Get("color", r->color);
}

void AddCamera(GameObject& object, const json& props) {
    TemplateProps p(object, props, "Camera");
    auto* c = object.AddComponent<Camera>();
    // A missing or bad key leaves the value the new Camera came with.
    p.Get("fov", c->fieldOfView);
    p.Get("near", c->nearClipPlane);
    p.Get("far", c->farClipPlane);
    p.GetMask("cullingMask", c->cullingMask);
    p.Get("backgroundColor", c->backgroundColor);
    p.Get("depth", c->depth);
}

void AddLight(GameObject& object, const json& props) {
    TemplateProps p(object, props, "DirectionalLight");
    auto* l = object.AddComponent<DirectionalLight>();
    p.Get("color", l->color);
    p.Get("intensity", l->intensity);
    p.Get("ambient", l->ambient);
    std::string shading = "lambert";
    p.Get("shading", shading);
    if (shading == "flat") {
        l->shading = DirectionalLight::Shading::Flat;
    } else if (shading != "lambert") {
        // The component keeps its own shading here, just as it does for "lambert", which is
        // accepted without being assigned.
        p.Bad("shading");
    }
}

}  // namespace

std::shared_ptr<Renderer> Render3D::Install(Runtime& runtime, std::shared_ptr<Renderer> screen) {
    RegisterComponents();
    // The pass copies the screen pointer; the layer below takes the last use by move, so this
    // order matters.
    auto pass = std::make_shared<Render3D>(screen);
    Render3D* raw = runtime.Set(pass);
    // The layer takes the pass as a weak_ptr, so holding the returned renderer does not keep the
    // pass alive.
    auto layer = std::make_shared<Render3DLayer>(std::move(screen), pass);
    runtime.Set<Renderer>(layer);
    runtime.AddFrameHook(Runtime::Phase::Render, [raw] { raw->DrawTargets(); });
    return layer;
}

void Render3D::RegisterComponents() {
    Prefab::RegisterComponent("MeshRenderer", AddMeshRenderer);
    Prefab::RegisterComponent("Camera", AddCamera);
    Prefab::RegisterComponent("DirectionalLight", AddLight);
    SkinnedMeshRenderer::RegisterTemplate();
    Animator::RegisterTemplate();
    ParticleBurst::RegisterTemplate();
}

std::vector<Camera*> Render3D::Cameras(bool withTarget) const {
    std::vector<Camera*> picked;
    for (Camera* c : found_.Cameras(Runtime::Current().scene())) {
        if (c->isActiveAndEnabled() && static_cast<bool>(c->targetTexture) == withTarget) picked.push_back(c);
    }
    // Lower depths draw first and end up underneath. The sort is stable, so cameras of equal depth
    // keep their scene order.
    std::stable_sort(picked.begin(), picked.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return picked;
}

void Render3D::BuildFrame(const Camera& camera, TriangleList& out) const {
    const Scene& scene = Runtime::Current().scene();
    // Begin has to come before any drawable adds triangles, because it sets the view they are
    // projected with. A null light leaves the colours unlit.
    out.Begin(camera, found_.Light(scene));
    ForEachSeen(found_.Drawables(scene), camera, [&out](const SceneDrawables::Drawn& d) { AddOwn(d, out); });
}

std::vector<Render3D::Shown> Render3D::ShownObjects() const {
    std::vector<Shown> out;
    TriangleList list;
    std::vector<Vertex> vertices;
    const auto& drawables = found_.Drawables(Runtime::Current().scene());
    for (Camera* camera : Cameras(false)) {
        // An object's drawables lie side by side: each run of them is bounded on its own.
        GameObject* object = nullptr;
        // Closes the current run: bounds what was added since the last Begin, and records nothing
        // when it covers no pixel.
        auto bound = [&] {
            list.Build(vertices);
            if (auto r = Bounds(vertices, camera->pixelSize())) out.push_back({object, camera, *r});
        };
        ForEachSeen(drawables, *camera, [&](const SceneDrawables::Drawn& d) {
            if (d.object != object) {
                if (object) bound();
                object = d.object;
                // Each object starts an empty list. No light is passed, since only positions
                // matter here.
                list.Begin(*camera, nullptr);
            }
            AddOwn(d, list);
        });
        // The loop closes a run only when the next object begins, so the last one is closed here.
        if (object) bound();
    }
    return out;
}

void Render3D::Draw(const Camera& camera) {
    BuildFrame(camera, list_);
    list_.Build(vertices_);
    lastTriangles_ = list_.triangleCount();
    glm::vec2 size = camera.pixelSize();
    // A background with zero alpha is skipped, which lets cameras of lower depth show through.
    if (camera.backgroundColor.a > 0) screen_->DrawTexture(nullptr, {}, {0, 0, size.x, size.y}, camera.backgroundColor);
    // No indices are passed: the vertices already come as three per triangle in drawing order.
    if (!vertices_.empty()) screen_->DrawGeometry(nullptr, vertices_, {});
}

void Render3D::RenderCamera(const Camera& camera) {
    if (!camera.targetTexture) return Draw(camera);
    screen_->SetTarget(camera.targetTexture.get());
    screen_->ClearTarget(camera.backgroundColor);
    Draw(camera);
    // Drawing goes back to the screen, so that whatever is drawn next does not land in the
    // texture.
    screen_->SetTarget(nullptr);
}

void Render3D::DrawTargets() {
    for (Camera* camera : Cameras(true)) RenderCamera(*camera);
    std::vector<Ref<Camera>> requests;
    // The queue is emptied before drawing, so a request made while these cameras render waits for
    // the next call.
    requests.swap(requests_);
    for (const Ref<Camera>& ref : requests) {
        // The camera may have gone or lost its texture since it was asked for; such a request is
        // dropped.
        if (Camera* camera = ref.get(); camera && camera->targetTexture) RenderCamera(*camera);
    }
}

void Render3D::RequestRender(Camera& camera) {
    for (const Ref<Camera>& ref : requests_) {
        // A camera already waiting is not queued twice.
        if (ref.get() == &camera) return;
    }
    requests_.emplace_back(&camera);
}

void Render3D::DrawScreenCameras() {
    for (Camera* camera : Cameras(false)) Draw(*camera);
}

void Render3D::RenderFrame(Color clear) {
    // This uses the wrapped screen, not the layer: the layer's BeginFrame would draw the screen
    // cameras itself, and they would be drawn twice.
    screen_->BeginFrame(clear);
    DrawScreenCameras();
    screen_->Present();
}

}  // namespace eng
