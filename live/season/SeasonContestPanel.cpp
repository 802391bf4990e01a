/*
 * Shows the leaderboard rows and the weekly challenges. Init makes the row views; Show recomputes
 * the ranking each time this page is chosen, while challenge messages redraw just the weekly rows
 * and the red dot. SeasonMgr owns the rank and slot objects, and the views hold plain pointers to
 * them.
 */
#include "live/season/SeasonContestPanel.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "framework/bus/BroadcastCallBack.h"
#include "framework/util/Util.h"
#include "live/season/SeasonChallengePanel.h"
#include "live/season/SeasonMgr.h"

void SeasonContestPanel::Init(SeasonPageType type, eng::Button* _btnTitle) {
    BaseSeasonPanel::Init(type, _btnTitle);
    if (eng::GameObject* list = gameObject()->Find("BG/Rank/list"))
        for (int i = 0; i < list->childCount(); ++i)
            rankViewList.push_back(std::make_unique<SeasonRankView>(list->GetChild(i)));
    viewList = MakeChallengeRows(gameObject()->Find("BG/Weekly/list"));
    SetData();
}

void SeasonContestPanel::SetData() { BindChallengeRows(viewList, SeasonChallengeType::Weekly); }

void SeasonContestPanel::OnPreOpen() {
    BaseSeasonPanel::OnPreOpen();
    RefreshChallenge();
}

void SeasonContestPanel::Show(SeasonPageType type) {
    BaseSeasonPanel::Show(type);
    // The call may name another page; then the ranking is left alone.
    if (type == pageType) RefreshRank();
}

void SeasonContestPanel::RefreshChallenge() {
    for (auto& view : viewList) view->Refresh();
}

void SeasonContestPanel::RefreshRank() {
    SeasonMgr& season = SeasonMgr::Instance();
    season.RefreshRank();
    if (season.rankInfoList.empty()) return;
    std::vector<SeasonRankInfo*> rows;
    for (const auto& row : season.rankInfoList) rows.push_back(row.get());
    // SeasonMgr keeps the player in the first entry, so the pointer is taken before sorting moves
    // it.
    SeasonRankInfo* player = rows.front();
    // Sorts a list of pointers and leaves rankInfoList in its own order, on which the next
    // RefreshRank relies. A player at 100 with neighbours 101, 99, 102 and 98 ends up in the
    // middle of 98 to 102.
    std::stable_sort(rows.begin(), rows.end(), [](SeasonRankInfo* a, SeasonRankInfo* b) { return a->Rank() < b->Rank(); });
    // Stops at the shorter list, so extra views keep what they showed.
    for (size_t i = 0; i < rows.size() && i < rankViewList.size(); ++i) {
        rankViewList[i]->rankInfo = rows[i];
        rankViewList[i]->isPlayer = rows[i] == player;
        rankViewList[i]->Refresh();
    }
}

void SeasonContestPanel::RefreshTip() {
    Util::SetActiveExpend(btnTipTr, SeasonMgr::Instance().CheckWeeklyChallengeComplete());
}

void SeasonContestPanel::OnStateChange(const Payload&) {
    RefreshChallenge();
    RefreshTip();
}

void SeasonContestPanel::InitMsg() {
    BaseSeasonPanel::InitMsg();
    Send::RegisterMsg(SendType::SeasonChallengeValueChange, BroadcastCallBack::Of<&SeasonContestPanel::OnValueChange>(this));
    Send::RegisterMsg(SendType::SeasonChallengeStateChange, BroadcastCallBack::Of<&SeasonContestPanel::OnStateChange>(this));
}

void SeasonContestPanel::ClearMsg() {
    BaseSeasonPanel::ClearMsg();
    Send::UnregisterMsg(SendType::SeasonChallengeValueChange, BroadcastCallBack::Of<&SeasonContestPanel::OnValueChange>(this));
    Send::UnregisterMsg(SendType::SeasonChallengeStateChange, BroadcastCallBack::Of<&SeasonContestPanel::OnStateChange>(this));
}
