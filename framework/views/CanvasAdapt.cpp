/*
 * Sets the scaler's match once, in Awake, from the screen size.
 */
#include "framework/views/CanvasAdapt.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UISystem.h"

void CanvasAdapt::Awake() {
    canvasScaler = gameObject()->GetComponent<eng::CanvasScaler>();
    auto* ui = eng::Runtime::Current().Get<eng::UISystem>();
    if (canvasScaler && ui) canvasScaler->matchWidthOrHeight = MatchFor(ui->screenSize(), ipadMatch);
}

float CanvasAdapt::MatchFor(glm::vec2 screen, float ipadMatch) {
    if (screen.y <= 0) return 0;
    // 1536 x 2048 is 0.75 and takes ipadMatch; 750 x 1334 is about 0.56 and takes 0.
    return screen.x / screen.y > 0.7f ? ipadMatch : 0;
}
