/*
 * Shows an amount that floats upwards and then returns itself. Init builds the text and must run
 * before Use, which restarts the timer but leaves the position to the caller.
 */
#include "minigames/parkour/ParkourEarnLabel.h"

#include "economy/AcNumMgr.h"
#include "economy/scene/SceneLabel.h"
#include "economy/scene/SceneWidgets.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Image.h"
#include "framework/util/ToolMgr.h"

namespace ParkourGame {

void ParkourEarnLabel::Init(eng::Camera* camera, std::function<void(ParkourEarnLabel*)> recycle) {
    recycle_ = std::move(recycle);
    auto* label = gameObject()->AddComponent<SceneLabel>();
    label->camera = camera;
    eng::GameObject* panel = label->Build("coinCount", {200, 56});
    eng::Image* icon = SceneWidgets::Panel(panel, "coin", {-70, 0}, {44, 44}, "#FFFFFF");
    ToolMgr::SetSprite(icon, "coin_02", "UI");
    text_ = SceneWidgets::Label(panel, "Text", {24, 0}, {150, 56}, 32, "#FFE066");
}

void ParkourEarnLabel::Use(double value) {
    SceneWidgets::SetPlain(text_, "+" + AcNumMgr::ACNumToRound(value, 3));
    time_ = 0;
    gameObject()->SetActive(true);
}

void ParkourEarnLabel::Update() {
    float dt = eng::Runtime::Current().clock().deltaTime();
    time_ += dt;
    eng::Vec3 risen = transform().localPosition();
    // Rises one unit per second, so about one unit in all.
    risen.y += dt;
    transform().SetLocalPosition(risen);
    if (time_ < showTime) return;
    // Hidden before the callback, so that a callback reusing the label at once isn't undone.
    gameObject()->SetActive(false);
    if (recycle_) recycle_(this);
}

}  // namespace ParkourGame
