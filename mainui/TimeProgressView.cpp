/*
 * Binds one row object to a bonus type and writes its remaining time into the label. A row starts
 * hidden; Show switches it, and Refresh can be called repeatedly to update the text.
 */
#include "mainui/TimeProgressView.h"

#include "economy/FactoryMgr.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/startup/BattleMgr.h"
#include "framework/util/ToolMgr.h"
#include "framework/window/WindowControls.h"
#include "minigames/merge/MergeGameMgr.h"

TimeProgressView::TimeProgressView(eng::GameObject* go, FlyRewardType type) : go(go), type(type) {
    WindowControls c(go);
    imgIcon = c.Get<eng::Image>("Icon");
    txtTime = c.Get<eng::Text>("Text");
    go->SetActive(false);
}

void TimeProgressView::Show(bool show) {
    // The owning panel counts this flag to work out its height, so it must change together with
    // the object's active state.
    isShow = show;
    // The label is updated before the object is activated, so the row does not appear with an old
    // time.
    Refresh();
    go->SetActive(show);
}

void TimeProgressView::Refresh() {
    if (!txtTime) return;
    // Inside the merge event the rows read the event's own clock (its boost; 00:00 for the others).
    int seconds = BattleMgr::Instance().state == BattleState::MergeGame ? MergeGameMgr::Instance().GetTime(type)
                                                                        : FactoryMgr::Instance().GetTime(type);
    txtTime->SetText(ToolMgr::GetTimeDesc(static_cast<float>(seconds), true));
}
