/*
 * Shows the slide hint on opening and polls the milk progress to hide it. Once hidden, it stays so
 * until the next OnPreOpen.
 */
#include "farm/windows/FarmMiniGameCowUIView.h"

#include "engine/scene/GameObject.h"
#include "farm/games/MiniGameCowCtrl.h"

FarmMiniGameCowUIView::FarmMiniGameCowUIView(eng::GameObject* root) : FarmMiniGameUIView(AnimalType::Cow, root) {
    imgGuide = root ? root->Find("imgSlide") : nullptr;
}

void FarmMiniGameCowUIView::OnPreOpen(BaseMiniGameCtrl* game) {
    cowCtrl = dynamic_cast<MiniGameCowCtrl*>(game);
    if (imgGuide) imgGuide->SetActive(true);
}

void FarmMiniGameCowUIView::m_Update() {
    // A failed cast leaves cowCtrl null, and the hint then simply remains.
    if (imgGuide && cowCtrl && cowCtrl->milkProgress > 0) imgGuide->SetActive(false);
}
