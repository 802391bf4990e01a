/*
 * Drives a reusable earnings popup: Init builds the text once and hides it, Use fills and shows
 * it, and Update counts curTime up to waitTime before hiding it and calling recycleAction. canUse
 * is the shared state: false from Use until the timeout or Recycle, and Update does nothing while
 * it is true.
 */
#include "economy/scene/FxEarnProxy.h"

#include "economy/AcNumMgr.h"
#include "economy/BoostMgr.h"
#include "economy/scene/SceneLabel.h"
#include "economy/scene/SceneWidgets.h"
#include "engine/core/Culture.h"
#include "engine/runtime/Runtime.h"

void FxEarnProxy::Init(std::function<void(FxEarnProxy*)> recycle, float scale) {
    recycleAction = std::move(recycle);
    transform().SetLocalScale(glm::vec3(scale));
    // A further Init renews just the callback and the scale; the label is built once.
    if (txtEarn) return;
    auto* label = gameObject()->GetOrAddComponent<SceneLabel>();
    eng::GameObject* panel = label->Build("Earn", {220, 80});
    txtEarn = SceneWidgets::Label(panel, "Text", {0, 0}, {220, 80}, 30, "#E39414");
    gameObject()->SetActive(false);
}

void FxEarnProxy::Use(double gain, bool /*showIcon*/) {
    // The formatted amount is cached, so a repeated gain skips the formatting; the multiplier is
    // read afresh at each use and stays out of valueStr.
    if (gain != lastShow) {
        lastShow = gain;
        valueStr = "+" + AcNumMgr::ACNumToRound(gain, 3);
    }
    std::string text = valueStr;
    float mul = BoostMgr::Instance().totalMul;
    if (mul > 1) text += "\nx" + eng::culture::FormatFloat(mul);
    if (txtEarn) txtEarn->SetText(text);
    canUse = false;
    curTime = 0;
    gameObject()->SetActive(true);
}

std::string FxEarnProxy::text() const { return txtEarn ? txtEarn->text() : std::string(); }

void FxEarnProxy::Update() {
    if (canUse) return;
    curTime += eng::Runtime::Current().clock().deltaTime();
    if (curTime < waitTime) return;
    curTime = 0;
    canUse = true;
    gameObject()->SetActive(false);
    // Last, since the callback may destroy this object, as the one from
    // GoldMachineProxy::ShowIncome does.
    if (recycleAction) recycleAction(this);
}

void FxEarnProxy::Recycle() {
    recycleAction = nullptr;
    canUse = true;
    gameObject()->SetActive(false);
}
