#pragma once
#include "engine/scene/Transform.h"
#include "framework/bus/Send.h"
#include "framework/window/BaseWindowWrapper.h"
#include "live/season/SeasonPageType.h"

class SeasonRewardPanel;
class SeasonChallengePanel;
class SeasonContestPanel;
class SeasonPermiumRewardTipPanel;
class SeasonRewardInfo;
namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

// The season pass screen: level and exp header, three pages behind title buttons and the
// premium tip that trades one premium reward for a video.
class SeasonWindow : public BaseWindowWrapper<SeasonWindow> {
public:
    void InitCtrl() override;
    void OnPreOpen() override;
    // The recycled reward list places its cells once the opening has scaled the window in.
    void OnOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    void ChangePageType(SeasonPageType pageType, bool isInit);
    void ShowFlyExp(const eng::Vec3& pos, int count);
    void ShowPermiumRewardTip(SeasonRewardInfo* info);
    void Refresh();

    eng::Button* btnClose = nullptr;
    eng::Image* imgExpFill = nullptr;
    eng::Text* txtExp = nullptr;
    eng::Text* txtCurLv = nullptr;
    eng::Text* txtNextLv = nullptr;
    SeasonRewardPanel* rewardPanel = nullptr;
    SeasonChallengePanel* challengePanel = nullptr;
    SeasonContestPanel* contestPanel = nullptr;
    SeasonPageType curPageType = SeasonPageType::Reward;
    SeasonPermiumRewardTipPanel* permiumRewardTipPanel = nullptr;

private:
    void OnHeaderChange(const Payload&) { Refresh(); }
};
