#pragma once
#include <glm/vec2.hpp>

#include "engine/scene/Component.h"

class SeasonRewardInfo;
namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

// Offers one premium reward of the track for a rewarded video. It holds the reward row, not
// the list cell that asked (cells are recycled while the tip is open).
class SeasonPermiumRewardTipPanel : public eng::Component {
public:
    void Init();
    void ShowTip(SeasonRewardInfo* info);
    void OnADClick();
    void Hide();

    eng::Image* imgIcon = nullptr;
    eng::Text* txtCount = nullptr;
    eng::Button* btnAD = nullptr;
    eng::Button* btnClose = nullptr;
    glm::vec2 iconSize{120.0f, 120.0f};
    SeasonRewardInfo* rewardInfo = nullptr;
};
