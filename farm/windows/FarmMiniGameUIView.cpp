/*
 * Provides the count label that the animal overlays share, for example "2/5" for a current count
 * of 2 and a target of 5.
 */
#include "farm/windows/FarmMiniGameUIView.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "farm/games/BaseMiniGameCtrl.h"
#include "framework/util/Util.h"

FarmMiniGameUIView::FarmMiniGameUIView(AnimalType animal, eng::GameObject* root) : type(animal), tr(root) {
    // A missing root leaves the label null, which turns RefreshCount into a no-op.
    txtCount = root ? Util::GetChildControl<eng::Text>(root, "Text") : nullptr;
}

void FarmMiniGameUIView::RefreshCount(BaseMiniGameCtrl* game) {
    if (!txtCount || !game) return;
    txtCount->SetText(std::to_string(game->curCount()) + "/" + std::to_string(game->targetCount));
}
