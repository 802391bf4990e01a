/*
 * Shows one challenge as a row and collects its reward on a click. The constructor finds the
 * controls, SetData binds a challenge or hides the row, and Refresh redraws from the bound
 * challenge. Collecting does not redraw here; the owning window does that when it receives
 * TipManagerChallengeChange.
 */
#include "mainui/ManagerIAPChallengeView.h"

#include <algorithm>

#include "economy/CurrencyType.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/bus/Send.h"
#include "framework/util/ToolMgr.h"
#include "framework/util/Util.h"
#include "live/tip/TipManagerChallenge.h"

// The object passed in must not be null, because it is used at once. The click listener captures
// this, so the view has to stay at one address while the listener exists.
ManagerIAPChallengeView::ManagerIAPChallengeView(eng::GameObject* _go) : go(_go) {
    bgTr = go->Find("BG");
    imgBG = go->GetComponent<eng::Image>();
    txtTitle = Util::GetChildControl<eng::Text>(go, "BG/txtTitle");
    imgFill = Util::GetChildControl<eng::Image>(go, "BG/fillBg/fill");
    txtFill = Util::GetChildControl<eng::Text>(go, "BG/fillBg/txtFill");
    btnCollect = Util::GetChildControl<eng::Button>(go, "BG/btnCollect");
    btnLock = go->Find("BG/btnCollect/unActive");
    txtReward = Util::GetChildControl<eng::Text>(go, "BG/btnCollect/txtReward");
    txtComplete = go->Find("txtComplete");
    Util::AddListener(btnCollect, [this] { OnCollectClick(); }, false);
}

void ManagerIAPChallengeView::SetData(TipManagerChallenge* _challenge) {
    challenge = _challenge;
    // Null is a valid argument and means a spare row: the object is switched off and the old
    // challenge is dropped.
    go->SetActive(challenge != nullptr);
    if (!challenge) return;
    Util::SetText(txtTitle, challenge->GetDesc());
    Refresh();
}

void ManagerIAPChallengeView::Refresh() {
    if (!challenge) return;
    bool done = challenge->IsCompleted();
    Util::SetActiveExpend(bgTr, !done);
    Util::SetActiveExpend(txtComplete, done);
    if (imgFill) imgFill->SetFillAmount(challenge->GetProgress());
    if (txtFill) txtFill->SetText(challenge->GetProgressStr());
    Util::SetActiveExpend(btnLock, !challenge->CanComplete());
    if (txtReward) txtReward->SetText("+" + std::to_string(challenge->GetReward()));
    if (imgBG) imgBG->color = ToolMgr::HexToColor(done ? "#E6EBFF" : "#FFFFFF");
}

void ManagerIAPChallengeView::OnCollectClick() {
    // The lock picture does not disable the button, so the click checks again whether the
    // challenge can be completed.
    if (!challenge || !challenge->CanComplete()) return;
    challenge->Collect();
    // Limits the count sent with the message to 1 through 10: a reward of 0 gives 1, 5 gives 5,
    // and 50 gives 10. The row's text still shows the full reward.
    int count = std::clamp(challenge->GetReward(), 1, 10);
    Send::SendMsg(SendType::ShowFlyCoin, {CurrencyType::Diamond, btnCollect->transform().position(), count});
}
