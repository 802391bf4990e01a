#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace eng {
class GameObject;
class RawImage;
class RectTransform;
class Texture;
}  // namespace eng
class TavoUIObject3DScene;

// A live 3D model inside an interface element: the model sits in a private scene of
// TavoUIObject3DMgr, whose camera renders it into a texture that the element's raw image
// shows. It renders on changes only, unless RenderConstantly is set. With dragRotate set,
// dragging over the element turns the model about the vertical axis.
//   auto* view = element->AddComponent<TavoUIObject3D>();
//   view->SetModel("Cow", "Cow_4");   // the template Prefab/Cow/Cow_4
// Template: {"type": "TavoUIObject3D", "path": "Cow", "model": "Cow_4", "scale": [1,1,1],
//   "offset": [0,-0.5,0], "rotation": [10,150,0], "fov": 35, "distance": -3.5,
//   "renderConstantly": true, "renderScale": 1, "dragRotate": true}
class TavoUIObject3D : public eng::Component, public eng::PointerHandler {
public:
    static void RegisterTemplate();
    // The name the placeholder model is pooled under.
    static constexpr const char* kPlaceholder = "UIObject3DPlaceholder";

    // The model "Prefab/<path>/<name>"; a missing one shows a placeholder and logs one line.
    void SetModel(const std::string& path, const std::string& name);
    const std::string& modelName() const { return objectName_; }
    void SetRenderScale(float scale);
    // Stores a setting and re-renders: view->Set(&TavoUIObject3D::TargetScale, glm::vec3(2.0f)).
    template <typename T>
    void Set(T TavoUIObject3D::*field, T value) {
        this->*field = value;
        UpdateDisplay();
    }

    void UpdateDisplay();
    void HardUpdateDisplay();
    // Turns the model by euler - rotEuler in world space; callers pass the accumulated rotation.
    void RotTarget(const glm::vec3& euler);
    void ResetRot();
    // The rotation applied so far by RotTarget and dragging.
    const glm::vec3& rotation() const { return rotEuler; }

    glm::vec3 TargetOffset{0.0f};
    glm::vec3 TargetRotation{0.0f};
    glm::vec3 TargetScale{1.0f};
    float CameraFOV = 35;
    float CameraDistance = -3.5f;
    eng::Color BackgroundColor = eng::Color::Clear();
    bool LimitFrameRate = false;
    float FrameRateLimit = 30;
    bool RenderConstantly = false;
    bool dragRotate = false;
    // Degrees per screen pixel of drag.
    float dragSpeed = 0.5f;

    float RenderScale() const { return renderScale_; }
    eng::GameObject* target() const { return target_; }
    TavoUIObject3DScene* scene() const { return scene_; }
    const std::shared_ptr<eng::Texture>& texture() const { return texture_; }
    glm::ivec2 textureSize() const { return textureSize_; }
    // Renders asked for so far (each one draws in the next drawn frame).
    int renderCount() const { return renderCount_; }

    bool HandlesPointer(eng::PointerEventType type) const override;
    void OnPointerEvent(eng::PointerEventType type, eng::PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void DestroyResources();
    void CleanUp();
    glm::ivec2 ComputeSize();
    void EnsureTexture();
    // The template of the model: the named one, else the placeholder.
    const nlohmann::json& ModelTree() const;
    void PlaceTarget();
    void SetupCamera();
    void RenderOnce();

    std::string objectPath_;
    std::string objectName_;
    const nlohmann::json* objectTree_ = nullptr;
    float renderScale_ = 1;
    eng::RawImage* rawImage_ = nullptr;
    eng::GameObject* target_ = nullptr;
    TavoUIObject3DScene* scene_ = nullptr;
    std::shared_ptr<eng::Texture> texture_;
    glm::ivec2 textureSize_{0};
    bool sizeKnown_ = false;
    float timeSinceLastRender = 0;
    glm::vec3 rotEuler{0.0f};
    int renderCount_ = 0;
};
