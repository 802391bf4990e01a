/*
 * Draws one challenge row from its slot and handles the claim button. Refresh reads everything
 * afresh from info, so it has to be called after a change to the slot; SetData does so itself.
 */
#include "live/season/SeasonChallengeView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/sound/SoundMgr.h"
#include "framework/util/Util.h"
#include "live/season/SeasonChallengeInfo.h"
#include "live/season/SeasonWindow.h"

SeasonChallengeView::SeasonChallengeView(eng::GameObject* _go) : go(_go) {
    imgFill = Util::GetChildControl<eng::Image>(go, "fillBg/fill");
    imgComplete = go->Find("imgComplete");
    txtProgress = Util::GetChildControl<eng::Text>(go, "fillBg/Text");
    txtDesc = Util::GetChildControl<eng::Text>(go, "txtDesc");
    btnGet = Util::GetChildControl<eng::Button>(go, "btnGet");
    unActive = go->Find("btnGet/unActive");
    txtReward = Util::GetChildControl<eng::Text>(go, "btnGet/txtReward");
    // The listener captures this, so the view must not move or die while the button can still
    // fire; the panels hold views by unique_ptr.
    Util::AddListener(btnGet, [this] { OnGetClick(); });
}

void SeasonChallengeView::SetData(SeasonChallengeInfo* _info) {
    info = _info;
    Refresh();
}

void SeasonChallengeView::ClearData() {
    info = nullptr;
    go->SetActive(false);
}

// Idle shows the button together with unActive, Complete shows the button alone, and GetReward
// swaps it for imgComplete. A slot without a challenge hides the row.
void SeasonChallengeView::Refresh() {
    if (!info) {
        go->SetActive(false);
        return;
    }
    SeasonChallengeState state = info->State();
    if (imgFill) imgFill->SetFillAmount(info->GetProgress());
    Util::SetActiveExpend(imgComplete, state == SeasonChallengeState::GetReward);
    if (txtProgress) txtProgress->SetText(info->GetProgressStr());
    Util::SetText(txtDesc, info->GetDesc());
    Util::SetActiveExpend(btnGet ? btnGet->gameObject() : nullptr, state != SeasonChallengeState::GetReward);
    Util::SetActiveExpend(unActive, state == SeasonChallengeState::Idle);
    if (txtReward) txtReward->SetText("+" + std::to_string(info->GetReward()));
    go->SetActive(info->HasChallenge());
}

void SeasonChallengeView::OnGetClick() {
    SoundMgr::Instance().PlaySound("click");
    // The button stays visible while Idle, so an early tap is stopped here.
    if (!info || !info->HasChallenge() || info->State() != SeasonChallengeState::Complete) return;
    int reward = info->refChallenge->RewardValue;
    info->Collect();
    if (SeasonWindow* window = SeasonWindow::Instance())
        window->ShowFlyExp(txtReward ? txtReward->transform().position() : eng::Vec3(0.0f), reward);
}
