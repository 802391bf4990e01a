/*
 * Drives a fill bar and a hint from the shearing progress. OnPreOpen resets both and stores the
 * controller that RefreshCount reads, so it has to run first.
 */
#include "farm/windows/FarmMiniGameSheepUIView.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "farm/games/MiniGameSheepCtrl.h"
#include "framework/util/Util.h"

FarmMiniGameSheepUIView::FarmMiniGameSheepUIView(eng::GameObject* root) : FarmMiniGameUIView(AnimalType::Sheep, root) {
    imgFill = root ? Util::GetChildControl<eng::Image>(root, "Sheep/fillBg/fill") : nullptr;
    guideTr = root ? root->Find("Guide") : nullptr;
}

void FarmMiniGameSheepUIView::OnPreOpen(BaseMiniGameCtrl* game) {
    sheepCtrl = dynamic_cast<MiniGameSheepCtrl*>(game);
    if (imgFill) imgFill->SetFillAmount(0);
    if (guideTr) guideTr->SetActive(true);
}

void FarmMiniGameSheepUIView::RefreshCount(BaseMiniGameCtrl* game) {
    FarmMiniGameUIView::RefreshCount(game);
    // Without a sheep controller the count label is still updated, but bar and hint keep their
    // opening state.
    if (!sheepCtrl) return;
    float progress = sheepCtrl->GetTotalProgress();
    // Only the upper end is capped: progress 0.4 fills 0.4 of the bar, 1.3 fills it completely.
    if (imgFill) imgFill->SetFillAmount(std::min(1.0f, progress));
    if (guideTr) guideTr->SetActive(progress <= 0);
}
