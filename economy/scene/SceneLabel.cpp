/*
 * Keeps an interface panel over a 3D anchor. Build makes the panel under the shared overlay
 * canvas; LateUpdate then runs Follow, which picks the camera, decides visibility, has Look
 * refresh the projected point and Place move the panel. Three caches keep a still frame cheap:
 * livePanel_ by hierarchy version, screenPoint_ by the values in Seen, and the placement by
 * placedCurrent_ and placedLocal_. The panel is not the anchor's child, so OnDisable and OnDestroy
 * must hide and destroy it themselves.
 */
#include "economy/scene/SceneLabel.h"

#include "engine/render3d/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "framework/camera/CameraCtrl.h"
#include "framework/window/UIRootTwoD.h"

eng::GameObject* SceneLabel::OverlayCanvas() {
    eng::GameObject* found = eng::Runtime::Current().scene().Find("FactoryScene");
    // The canvas is shared by name; one already marked destroyed is replaced by a new one.
    if (found && !found->destroyed()) return found;
    auto* object = eng::GameObject::Create("FactoryScene");
    UIRootTwoD::SetUpCanvas(*object, -10);  // under every window
    // Panels scrolled up to the top bar are cut at its lower edge.
    object->AddComponent<eng::RectMask2D>()->padding.top = kTopBarHeight;
    return object;
}

eng::GameObject* SceneLabel::Build(const std::string& name, glm::vec2 size) {
    // A repeated call returns the panel as it stands and ignores name and size.
    if (auto* existing = panel()) return existing;
    auto* object = eng::GameObject::Create(name, OverlayCanvas());
    object->layer = eng::Prefab::LayerFromName("UI");
    auto* rect = object->AddComponent<eng::RectTransform>();
    rect->sizeDelta = size;
    panel_ = object->shared_from_this();
    panelObject_ = object;
    // Makes LivePanel take the new panel in the Follow below, whatever it cached before.
    livePanelVersion_ = ~uint64_t{0};
    Follow();
    return object;
}

// Small, so the steady frame's checks inline into Follow; the working out stays out of line.
[[gnu::always_inline]] inline void SceneLabel::Look(const eng::Camera& camera) {
    // These are the inputs the projection is cached by: while all are equal, screenPoint_ is taken
    // as still right.
    Seen now{&camera, camera.targetTexture.get(), camera.transform().worldStamp(), transform().worldStamp(),
             camera.fieldOfView, ScreenSize()};
    if (now != seen_) LookAgain(camera, now);
}

inline glm::vec2 SceneLabel::ScreenSize() {
    if (!ui_) ui_ = eng::Runtime::Current().Get<eng::UISystem>();
    return ui_ ? ui_->screenSize() : eng::Canvas::ScreenSize();
}

inline bool SceneLabel::Settled(const eng::GameObject& panel) const {
    // A panel moved by other code fails the position test, and Place puts it back.
    return placedCurrent_ && glm::vec2(panel.transform().localPosition()) == placedLocal_;
}

inline eng::GameObject* SceneLabel::LivePanel() {
    const uint64_t version = gameObject()->scene()->hierarchyVersion();
    if (version != livePanelVersion_) {
        livePanelVersion_ = version;
        livePanel_ = panel();
    }
    return livePanel_;
}

void SceneLabel::Follow() {
    eng::GameObject* object = LivePanel();
    if (!object) return;
    // Its own camera when set, else the factory's: under a portal, the farm or a side game the factory's labels hide.
    eng::Camera* camera = this->camera.get();
    if (!camera && CameraCtrl::HasInstance()) camera = CameraCtrl::Instance().m_camera;
    bool visible = camera && camera->isActiveAndEnabled() && gameObject()->activeInHierarchy();
    glm::vec3 screen{0.0f};
    if (visible) {
        Look(*camera);
        screen = screenPoint_;
        // z is the depth in front of the camera, so an anchor behind it or nearer than the near
        // plane counts as hidden.
        visible = screen.z > camera->nearClipPlane;
    }
    // The panel is touched only on a change; OnDisable resets shown_, so the next visible Follow
    // activates it again.
    if (visible != shown_) {
        shown_ = visible;
        object->SetActive(visible);
        // Panels of hidden factories keep their names: the shown one comes first for a path lookup.
        if (visible) object->SetAsFirstSibling();
    }
    if (visible && !Settled(*object)) Place(*object, {screen.x, screen.y});
}

void SceneLabel::LookAgain(const eng::Camera& camera, const Seen& now) {
    seen_ = now;
    placedCurrent_ = false;
    screenPoint_ = camera.WorldToScreenPoint(transform().position());
}

void SceneLabel::Place(eng::GameObject& panel, glm::vec2 screen) {
    glm::vec2 local(panel.transform().localPosition());
    // A changed view can still give the same screen point, say when camera and anchor move
    // together; then only the flag is renewed and the layout is left alone.
    if (placed_ && screen == placedFor_ && seen_.screenSize == placedScreen_ && local == placedLocal_) {
        placedCurrent_ = true;
        return;
    }
    auto* canvas = panel.parent()->GetComponent<eng::Canvas>();
    auto* rect = panel.GetComponent<eng::RectTransform>();
    // Nothing is recorded as placed, so the next visible Follow tries again.
    if (!canvas || !rect) return;
    rect->SetAnchoredPosition(canvas->ScreenToCanvas(screen));
    placed_ = true;
    placedCurrent_ = true;
    placedFor_ = screen;
    placedScreen_ = seen_.screenSize;
    // Read back after the move, since Settled compares localPosition, which need not equal the
    // anchored position.
    placedLocal_ = glm::vec2(panel.transform().localPosition());
}

void SceneLabel::OnDisable() {
    shown_ = false;
    if (auto* object = panel()) object->SetActive(false);
}

void SceneLabel::OnDestroy() {
    if (auto* object = panel()) eng::GameObject::Destroy(object);
}
