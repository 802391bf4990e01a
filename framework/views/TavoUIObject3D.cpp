/*
 * Renders a pooled 3D model through a private scene's camera into a texture that the element's
 * RawImage displays. UpdateDisplay runs the whole chain: texture, scene, model, placement, camera,
 * render request. It fetches only what is not held yet, so it can be called after any change of a
 * setting. A change of model or render scale goes through HardUpdateDisplay, which first gives the
 * model and scene back to the manager. Disabling also gives both back, and enabling fetches them
 * again.
 */
#include "framework/views/TavoUIObject3D.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render3d/Camera.h"
#include "engine/render3d/Render3D.h"
#include "engine/render3d/TemplateProps.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/views/TavoUIObject3DMgr.h"
#include "framework/views/TavoUIObject3DScene.h"

namespace {

// Built on the first call and kept, so the returned reference stays valid.
const nlohmann::json& PlaceholderTree() {
    static const nlohmann::json tree = {
        {"name", TavoUIObject3D::kPlaceholder},
        {"children",
         {{{"name", "box"},
           {"scale", {0.8, 0.8, 0.8}},
           {"rotation", {20, 35, 0}},
           {"components", {{{"type", "MeshRenderer"}, {"model", "Box"}, {"color", "#BDB4A5"}}}}}}}};
    return tree;
}

int Layer() {
    static const int layer = eng::Prefab::LayerFromName("TavoUIObject3D");
    return layer;
}

// Moves the object and its active descendants to the layer; inactive ones keep theirs.
void SetLayer(eng::GameObject& object, int layer) {
    object.layer = layer;
    for (int i = 0; i < object.childCount(); ++i) {
        eng::GameObject* child = object.GetChild(i);
        if (child->activeSelf()) SetLayer(*child, layer);
    }
}

void AddFromTemplate(eng::GameObject& object, const nlohmann::json& props) {
    eng::TemplateProps p(object, props, "TavoUIObject3D");
    auto* view = object.AddComponent<TavoUIObject3D>();
    p.Get("offset", view->TargetOffset);
    p.Get("rotation", view->TargetRotation);
    p.Get("scale", view->TargetScale);
    p.Get("fov", view->CameraFOV);
    p.Get("distance", view->CameraDistance);
    p.Get("backgroundColor", view->BackgroundColor);
    p.Get("limitFrameRate", view->LimitFrameRate);
    p.Get("frameRateLimit", view->FrameRateLimit);
    p.Get("renderConstantly", view->RenderConstantly);
    p.Get("dragRotate", view->dragRotate);
    p.Get("dragSpeed", view->dragSpeed);
    float scale = 1;
    p.Get("renderScale", scale);
    view->SetRenderScale(scale);
    std::string path, model;
    p.Get("path", path);
    p.Get("model", model);
    // Comes last because SetModel displays at once, using the settings read above.
    if (!model.empty()) view->SetModel(path, model);
}

}  // namespace

void TavoUIObject3D::RegisterTemplate() { eng::Prefab::RegisterComponent("TavoUIObject3D", AddFromTemplate); }

// The path "Cow" with the name "Cow_4" loads "Prefab/Cow/Cow_4"; an empty path loads
// "Prefab/Cow_4". When loading fails objectTree_ is null and ModelTree falls back to the
// placeholder. The new name is stored before the old model is recycled, which does no harm because
// RecycleGo pools by the object's own name.
void TavoUIObject3D::SetModel(const std::string& path, const std::string& name) {
    objectPath_ = path;
    objectName_ = name;
    std::string full = "Prefab/" + (path.empty() ? name : path + "/" + name);
    objectTree_ = eng::Resources::Current().LoadJson(full);
    if (!objectTree_) eng::Log::Error("[" + gameObject()->name() + "] TavoUIObject3D: no model " + full);
    HardUpdateDisplay();
}

void TavoUIObject3D::SetRenderScale(float scale) {
    renderScale_ = scale;
    HardUpdateDisplay();
}

const nlohmann::json& TavoUIObject3D::ModelTree() const { return objectTree_ ? *objectTree_ : PlaceholderTree(); }

// DestroyResources must run before CleanUp: it detaches the old texture from the camera through
// scene_, which CleanUp sets to null. Without CleanUp, UpdateDisplay would keep showing the
// target_ it already holds.
void TavoUIObject3D::HardUpdateDisplay() {
    DestroyResources();
    CleanUp();
    UpdateDisplay();
}

void TavoUIObject3D::UpdateDisplay() {
    // A hidden element takes nothing from the pools; OnEnable calls this again once it is shown.
    if (!gameObject()->activeInHierarchy()) return;
    EnsureTexture();
    if (objectName_.empty()) {
        eng::Log::Warning("[" + gameObject()->name() + "] TavoUIObject3D: no object template set");
        return;
    }
    TavoUIObject3DMgr& mgr = TavoUIObject3DMgr::Instance();
    if (!scene_) scene_ = mgr.GetScene();
    if (!scene_ || !scene_->targetContainer) return;
    if (!target_) {
        // Placeholders are pooled under their own key, so one is not handed out later as the model
        // whose template was missing.
        const std::string key = objectTree_ ? objectName_ : kPlaceholder;
        target_ = mgr.GetGo(key, ModelTree());
        if (!target_) return;
        target_->SetActive(true);
    }
    PlaceTarget();
    SetupCamera();
    RenderOnce();
}

// The template's own transform goes on the model and the view's settings go on the container above
// it, so offset, rotation and scale apply on top of what the template defines.
void TavoUIObject3D::PlaceTarget() {
    const nlohmann::json& tree = ModelTree();
    target_->SetParent(scene_->targetContainer, false);
    eng::Transform& t = target_->transform();
    auto vec = [&tree](const char* key, glm::vec3 fallback) {
        const auto it = tree.find(key);
        // A key that is absent or is not an array of three takes the fallback. The placeholder's
        // root has no transform keys, so it sits at position 0 with scale 1 and no rotation.
        if (it == tree.end() || !it->is_array() || it->size() != 3) return fallback;
        return glm::vec3((*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>());
    };
    t.SetLocalPosition(vec("position", glm::vec3(0.0f)));
    t.SetLocalScale(vec("scale", glm::vec3(1.0f)));
    t.SetLocalEulerAngles(vec("rotation", glm::vec3(0.0f)));
    // A reused model whose root already has the layer skips the walk through its children.
    if (target_->layer != Layer()) SetLayer(*target_, Layer());
    eng::Transform& container = scene_->targetContainer->transform();
    container.SetLocalPosition(glm::vec3(TargetOffset.x, TargetOffset.y, 0));
    container.SetLocalEulerAngles(TargetRotation);
    container.SetLocalScale(TargetScale);
}

void TavoUIObject3D::SetupCamera() {
    eng::Camera* camera = scene_->cameraObj;
    if (!camera) return;
    // The camera stays disabled; its frames are asked for one at a time in RenderOnce.
    camera->SetEnabled(false);
    camera->transform().SetLocalPosition(glm::vec3(0, 0, CameraDistance));
    camera->targetTexture = texture_;
    camera->backgroundColor = BackgroundColor;
    camera->nearClipPlane = 0.1f;
    camera->farClipPlane = 50;
    camera->fieldOfView = CameraFOV;
    camera->gameObject()->layer = Layer();
    // One bit for one layer: layer 8 would give 256. The shift needs a layer number from 0 to 31.
    camera->cullingMask = 1u << Layer();
}

void TavoUIObject3D::RenderOnce() {
    // ResetRot and Update call this without checking, so a view that holds no scene or texture
    // must pass through harmlessly.
    if (!scene_ || !scene_->cameraObj || !texture_) return;
    ++renderCount_;
    timeSinceLastRender = 0;
    if (auto* pass = eng::Runtime::Current().Get<eng::Render3D>()) pass->RequestRender(*scene_->cameraObj);
}

glm::ivec2 TavoUIObject3D::ComputeSize() {
    glm::vec2 size(0.0f);
    if (auto* rt = gameObject()->GetComponent<eng::RectTransform>()) size = glm::vec2(rt->rect().w, rt->rect().h);
    int w = static_cast<int>(std::abs(std::floor(size.x)) * renderScale_);
    int h = static_cast<int>(std::abs(std::floor(size.y)) * renderScale_);
    if (w == 0 || h == 0) return {256, 256};
    return {w, h};
}

void TavoUIObject3D::EnsureTexture() {
    if (!rawImage_) rawImage_ = gameObject()->GetOrAddComponent<eng::RawImage>();
    // The size is still unknown when the last hard update happened while the element was hidden,
    // or when there was none.
    if (!sizeKnown_) {
        textureSize_ = ComputeSize();
        sizeKnown_ = true;
    }
    if (!texture_) {
        if (auto* renderer = eng::Runtime::Current().Get<eng::Renderer>()) {
            texture_ = renderer->CreateTarget(textureSize_.x, textureSize_.y);
        }
    }
    rawImage_->texture = texture_;
}

void TavoUIObject3D::DestroyResources() {
    // A hidden element's rectangle may not be laid out yet: its size is taken when shown.
    sizeKnown_ = gameObject()->activeInHierarchy();
    if (sizeKnown_) textureSize_ = ComputeSize();
    // Either side changing makes a new texture: a kept one would show the model stretched.
    if (texture_ && (!sizeKnown_ || texture_->width() != textureSize_.x || texture_->height() != textureSize_.y)) {
        texture_.reset();
        // The scene goes back to the pool next, and its camera would otherwise keep hold of the
        // old texture.
        if (scene_ && scene_->cameraObj) scene_->cameraObj->targetTexture.reset();
    }
}

void TavoUIObject3D::CleanUp() {
    // Asks for an existing manager first, so that a view disabled after the manager is gone just
    // drops its pointers.
    TavoUIObject3DMgr* mgr = TavoUIObject3DMgr::HasInstance() ? &TavoUIObject3DMgr::Instance() : nullptr;
    // RecycleGo moves the model out of the container, so the scene returns to its pool without it.
    if (target_ && mgr) mgr->RecycleGo(target_);
    if (scene_ && mgr) mgr->RecycleScene(scene_);
    target_ = nullptr;
    scene_ = nullptr;
}

void TavoUIObject3D::RotTarget(const glm::vec3& euler) {
    if (!scene_ || !scene_->targetContainer) return;
    // Callers pass the total, and only the difference is applied: from 30 to 45 degrees about y
    // turns the container by 15.
    glm::vec3 delta = euler - rotEuler;
    eng::Transform& container = scene_->targetContainer->transform();
    // Multiplying from the left turns about the world axes, not the container's own tilted ones.
    container.SetRotation(glm::quat(glm::radians(delta)) * container.rotation());
    rotEuler = euler;
    RenderOnce();
}

// Returns to TargetRotation rather than to zero, and clears the total so that the next RotTarget
// counts from there.
void TavoUIObject3D::ResetRot() {
    rotEuler = glm::vec3(0.0f);
    if (scene_ && scene_->targetContainer) scene_->targetContainer->transform().SetLocalEulerAngles(TargetRotation);
    RenderOnce();
}

void TavoUIObject3D::OnEnable() { UpdateDisplay(); }

// The texture is kept, so showing the element again at an unchanged size needs no new one.
void TavoUIObject3D::OnDisable() { CleanUp(); }

void TavoUIObject3D::Update() {
    // Unscaled time keeps the count going while the game's time scale is 0.
    timeSinceLastRender += eng::Runtime::Current().clock().unscaledDeltaTime();
    if (!RenderConstantly) return;
    // A limit of 30 renders once at least 1/30 s has built up, about every second frame at 60
    // frames per second. RenderOnce sets the timer to 0, so time beyond the interval is not
    // carried over. With limiting on, a limit of 0 or less stops the constant rendering.
    if (!LimitFrameRate || (FrameRateLimit > 0 && timeSinceLastRender >= 1.0f / FrameRateLimit)) RenderOnce();
}

bool TavoUIObject3D::HandlesPointer(eng::PointerEventType type) const {
    return dragRotate && (type == eng::PointerEventType::BeginDrag || type == eng::PointerEventType::Drag);
}

void TavoUIObject3D::OnPointerEvent(eng::PointerEventType type, eng::PointerEventData& data) {
    if (!dragRotate || type != eng::PointerEventType::Drag) return;
    // Dragging 10 pixels to the right at a speed of 0.5 lowers the y angle by 5 degrees.
    RotTarget(rotEuler - glm::vec3(0, data.delta.x * dragSpeed, 0));
}
