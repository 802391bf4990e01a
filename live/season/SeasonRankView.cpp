/*
 * Fills one leaderboard row from a SeasonRankInfo. The constructor looks the controls up once;
 * rankInfo and isPlayer have to be set before Refresh, which does nothing without a rankInfo.
 */
#include "live/season/SeasonRankView.h"

#include <cstdlib>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/util/Util.h"
#include "live/season/SeasonMgr.h"
#include "live/season/SeasonRankInfo.h"

SeasonRankView::SeasonRankView(eng::GameObject* _go) : go(_go) {
    bgPlayer = go->Find("bgPlayer");
    txtRank = Util::GetChildControl<eng::Text>(go, "txtRank");
    txtName = Util::GetChildControl<eng::Text>(go, "txtName");
    txtPoints = Util::GetChildControl<eng::Text>(go, "points/txtPoints");
    txtChange = Util::GetChildControl<eng::Text>(go, "txtChange");
    imgUp = go->Find("txtChange/imgUp");
    imgDown = go->Find("txtChange/imgDown");
}

void SeasonRankView::Refresh() {
    if (!rankInfo) return;
    int change = SeasonMgr::Instance().rankChange;
    Util::SetActiveExpend(bgPlayer, isPlayer);
    if (txtRank) txtRank->SetText(std::to_string(rankInfo->Rank()));
    if (txtName) txtName->SetText(rankInfo->Name());
    if (txtPoints) txtPoints->SetText(std::to_string(rankInfo->Exp()));
    // On the player's row a change of -3 shows "3" with the down arrow.
    bool showChange = isPlayer && change != 0;
    Util::SetActiveExpend(txtChange ? txtChange->gameObject() : nullptr, showChange);
    // Both arrows are children of txtChange, so hiding it hides them too and they need no update
    // here.
    if (!showChange) return;
    txtChange->SetText(std::to_string(std::abs(change)));
    Util::SetActiveExpend(imgUp, change > 0);
    Util::SetActiveExpend(imgDown, change < 0);
}
