#pragma once

class SeasonChallengeInfo;
namespace eng {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace eng

// One challenge row of a season page, bound to a slot for the whole run.
class SeasonChallengeView {
public:
    explicit SeasonChallengeView(eng::GameObject* _go);
    void SetData(SeasonChallengeInfo* _info);
    void ClearData();
    void Refresh();
    void OnGetClick();

    eng::GameObject* go;
    eng::Image* imgFill = nullptr;
    eng::GameObject* imgComplete = nullptr;
    eng::Text* txtProgress = nullptr;
    eng::Text* txtDesc = nullptr;
    eng::Button* btnGet = nullptr;
    eng::GameObject* unActive = nullptr;
    eng::Text* txtReward = nullptr;
    SeasonChallengeInfo* info = nullptr;
};
