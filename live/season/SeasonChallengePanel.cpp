/*
 * Builds the rows of the daily and season lists, binds them to SeasonMgr's slots and redraws them
 * when challenges change. Binding happens in Init; after that a slot may get another challenge
 * while the row keeps pointing to the same slot object, so RefreshList is enough to show it. The
 * two free functions also serve the weekly list of the contest page.
 */
#include "live/season/SeasonChallengePanel.h"

#include "engine/scene/GameObject.h"
#include "framework/bus/BroadcastCallBack.h"
#include "framework/util/Util.h"
#include "live/season/SeasonMgr.h"

// A null container gives an empty list, so a missing layout node leaves the page without rows.
std::vector<std::unique_ptr<SeasonChallengeView>> MakeChallengeRows(eng::GameObject* container) {
    std::vector<std::unique_ptr<SeasonChallengeView>> views;
    if (!container) return views;
    for (int i = 0; i < container->childCount(); ++i)
        views.push_back(std::make_unique<SeasonChallengeView>(container->GetChild(i)));
    return views;
}

void BindChallengeRows(std::vector<std::unique_ptr<SeasonChallengeView>>& views, SeasonChallengeType type) {
    std::vector<SeasonChallengeInfo*> slots = SeasonMgr::Instance().Slots(type);
    for (size_t i = 0; i < views.size(); ++i) {
        if (i < slots.size()) views[i]->SetData(slots[i]);
        else views[i]->ClearData();
    }
}

void SeasonChallengePanel::Init(SeasonPageType type, eng::Button* _btnTitle) {
    BaseSeasonPanel::Init(type, _btnTitle);
    viewDic[SeasonChallengeType::Daily] = MakeChallengeRows(gameObject()->Find("BG/Daily/list"));
    viewDic[SeasonChallengeType::Season] = MakeChallengeRows(gameObject()->Find("BG/Season/list"));
    SetData();
}

void SeasonChallengePanel::SetData() {
    for (auto& [type, views] : viewDic) BindChallengeRows(views, type);
}

void SeasonChallengePanel::OnPreOpen() {
    BaseSeasonPanel::OnPreOpen();
    // May replace an earlier day's daily challenges, so it runs before the rows are redrawn.
    SeasonMgr::Instance().CheckDailyChallenge(false);
    RefreshList();
}

void SeasonChallengePanel::RefreshList() {
    for (auto& [type, views] : viewDic)
        for (auto& view : views) view->Refresh();
}

void SeasonChallengePanel::RefreshTip() { Util::SetActiveExpend(btnTipTr, SeasonMgr::Instance().CheckChallengeComplete()); }

// Completing or collecting a challenge can turn the red dot on or off, so it is redrawn with the
// rows.
void SeasonChallengePanel::OnStateChange(const Payload&) {
    RefreshList();
    RefreshTip();
}

void SeasonChallengePanel::InitMsg() {
    BaseSeasonPanel::InitMsg();
    Send::RegisterMsg(SendType::SeasonChallengeValueChange, BroadcastCallBack::Of<&SeasonChallengePanel::OnValueChange>(this));
    Send::RegisterMsg(SendType::SeasonChallengeStateChange, BroadcastCallBack::Of<&SeasonChallengePanel::OnStateChange>(this));
}

void SeasonChallengePanel::ClearMsg() {
    BaseSeasonPanel::ClearMsg();
    // Takes the same method and object as in InitMsg, to name the same registration.
    Send::UnregisterMsg(SendType::SeasonChallengeValueChange, BroadcastCallBack::Of<&SeasonChallengePanel::OnValueChange>(this));
    Send::UnregisterMsg(SendType::SeasonChallengeStateChange, BroadcastCallBack::Of<&SeasonChallengePanel::OnStateChange>(this));
}
