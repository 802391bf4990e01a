#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/render3d/Camera.h"
#include "engine/scene/GameObject.h"

namespace eng {
class UISystem;
}

// An interface panel that follows a point of the 3D scene: it lives on the overlay canvas
// "FactoryScene" and is put where the main camera sees its anchor object, worked out again
// only when the anchor, the camera or the screen changed. Hidden while its anchor is
// inactive, behind the camera or no camera draws.
class SceneLabel : public eng::Component {
public:
    // The overlay canvas under the windows, made on first use.
    static eng::GameObject* OverlayCanvas();
    // The top bar's band (canvas units) over which no panel shows.
    static constexpr float kTopBarHeight = 140;

    // Makes the panel (named name, size in canvas units) for this anchor.
    eng::GameObject* Build(const std::string& name, glm::vec2 size);
    eng::GameObject* panel() const { return panel_.expired() ? nullptr : panelObject_; }
    void Follow();

    // The camera it follows (a side scene's or the farm's); the factory camera when unset.
    eng::Ref<eng::Camera> camera;

protected:
    void LateUpdate() override { Follow(); }
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Seen {
        const eng::Camera* camera = nullptr;
        const eng::Texture* target = nullptr;
        uint64_t cameraStamp = 0, anchorStamp = 0;
        float fieldOfView = 0;
        glm::vec2 screenSize{0.0f};
        bool operator==(const Seen&) const = default;
    };
    // Brings screenPoint_ (where the camera sees the anchor) up to date: worked out again only
    // when either moves or the view changes, which also drops placedCurrent_.
    void Look(const eng::Camera& camera);
    void LookAgain(const eng::Camera& camera, const Seen& now);
    // The interface's screen size, through the interface found once (Canvas::ScreenSize without one).
    glm::vec2 ScreenSize();
    // The panel stands where it was put for the current view.
    bool Settled(const eng::GameObject& panel) const;
    // Puts the panel at a screen point, unless it stands there already.
    void Place(eng::GameObject& panel, glm::vec2 screen);

    // The panel as panel() gave it at a hierarchy version: freeing it changes the version.
    eng::GameObject* LivePanel();

    eng::UISystem* ui_ = nullptr;  // the run's, which outlives its scene's components
    std::weak_ptr<eng::GameObject> panel_;
    eng::GameObject* panelObject_ = nullptr;  // while panel_ has owners
    eng::GameObject* livePanel_ = nullptr;
    uint64_t livePanelVersion_ = ~uint64_t{0};
    bool shown_ = false;
    Seen seen_;
    glm::vec3 screenPoint_{0.0f};
    // The screen point and screen size the panel was last put for, and the local position written.
    glm::vec2 placedFor_{0.0f}, placedScreen_{0.0f}, placedLocal_{0.0f};
    bool placed_ = false;
    // The panel was put for the view in seen_: it stays while its local position is the one written.
    bool placedCurrent_ = false;
};
