/*
 * Adds a swipe hint and a pointer trail to the shared count overlay. The hint follows the game's
 * count, while the trail is driven every time m_Update polls the input.
 */
#include "farm/windows/FarmMiniGameChickenUIView.h"

#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "farm/games/MiniGameChickenCtrl.h"
#include "framework/util/ToolMgr.h"

FarmMiniGameChickenUIView::FarmMiniGameChickenUIView(eng::GameObject* root) : FarmMiniGameUIView(AnimalType::Chicken, root) {
    guideTr = root ? root->Find("Guide") : nullptr;
    trail = root ? root->Find("ControlTrail") : nullptr;
}

void FarmMiniGameChickenUIView::OnPreOpen(BaseMiniGameCtrl* game) {
    // Gives null when the game is of another type.
    chickenCtrl = dynamic_cast<MiniGameChickenCtrl*>(game);
    if (guideTr) guideTr->SetActive(true);
    if (trail) trail->SetActive(false);
}

void FarmMiniGameChickenUIView::RefreshCount(BaseMiniGameCtrl* game) {
    FarmMiniGameUIView::RefreshCount(game);
    // Shown at count 0 and hidden from 1 on; it returns if the count drops back to 0.
    if (guideTr && game) guideTr->SetActive(game->curCount() <= 0);
}

void FarmMiniGameChickenUIView::m_Update() {
    auto* input = eng::Runtime::Current().Get<eng::Input>();
    if (!trail || !input) return;
    // Releasing the pointer hides the trail, so it is visible only during a press.
    if (!input->GetPointer()) {
        trail->SetActive(false);
        return;
    }
    trail->SetActive(true);
    if (auto* rt = trail->GetComponent<eng::RectTransform>()) {
        // The pointer is in screen coordinates and must be converted before it can serve as an
        // anchored position.
        rt->SetAnchoredPosition(ToolMgr::Instance().ScreenToUI(input->pointerPosition()));
    }
}
