#pragma once
#include "engine/scene/Component.h"
#include "live/season/SeasonPageType.h"

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng

// A page of the season window: its title button with the red dot, the remaining season time
// redrawn every second while shown, and the page switch.
class BaseSeasonPanel : public eng::Component {
public:
    virtual void Init(SeasonPageType type, eng::Button* _btnTitle);
    virtual void OnPreOpen();
    virtual void InitMsg();
    virtual void ClearMsg();
    virtual void Show(SeasonPageType type);
    virtual void RefreshTip() {}
    void RefreshTime();
    void Update() override;

    SeasonPageType pageType = SeasonPageType::Reward;
    eng::Button* btnTitle = nullptr;
    eng::GameObject* btnTipTr = nullptr;
    eng::Text* txtTime = nullptr;
    float curTime = 0;
    float refreshTime = 1;
};
