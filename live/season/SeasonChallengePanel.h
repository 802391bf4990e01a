#pragma once
#include <map>
#include <memory>
#include <vector>

#include "framework/bus/Send.h"
#include "live/season/BaseSeasonPanel.h"
#include "live/season/SeasonChallengeView.h"
#include "framework/refdata/RefSeasonChallenge.h"

// The challenge page: the four daily and the two season challenges.
class SeasonChallengePanel : public BaseSeasonPanel {
public:
    void Init(SeasonPageType type, eng::Button* _btnTitle) override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    void RefreshTip() override;
    void SetData();
    void RefreshList();

    std::map<SeasonChallengeType, std::vector<std::unique_ptr<SeasonChallengeView>>> viewDic;

private:
    void OnValueChange(const Payload&) { RefreshList(); }
    void OnStateChange(const Payload&);
};

// Binds slot i of a type to row i and hides the rows beyond the slots.
void BindChallengeRows(std::vector<std::unique_ptr<SeasonChallengeView>>& views, SeasonChallengeType type);
// A view for every child of container.
std::vector<std::unique_ptr<SeasonChallengeView>> MakeChallengeRows(eng::GameObject* container);
