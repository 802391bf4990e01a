/*
 * Declares the season page that pairs the leaderboard with the weekly challenges, redrawing the
 * challenges on messages and the ranking on Show.
 */
#pragma once
#include <memory>
#include <vector>

#include "framework/bus/Send.h"
#include "live/season/BaseSeasonPanel.h"
#include "live/season/SeasonChallengeView.h"
#include "live/season/SeasonRankView.h"

// The ranking page: five leaderboard rows around the player and the weekly challenge.
class SeasonContestPanel : public BaseSeasonPanel {
public:
    void Init(SeasonPageType type, eng::Button* _btnTitle) override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    void Show(SeasonPageType type) override;
    void RefreshTip() override;
    void SetData();
    void RefreshChallenge();
    void RefreshRank();

    // In screen order; RefreshRank hands each view its rank object anew.
    std::vector<std::unique_ptr<SeasonRankView>> rankViewList;
    std::vector<std::unique_ptr<SeasonChallengeView>> viewList;

private:
    // Progress short of the target cannot change the red dot, so RefreshTip is left out.
    void OnValueChange(const Payload&) { RefreshChallenge(); }
    void OnStateChange(const Payload&);
};
