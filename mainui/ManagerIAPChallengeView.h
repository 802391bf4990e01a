#pragma once

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace eng

class TipManagerChallenge;

// One order of the mystery offer: its task, progress bar and the diamonds it pays.
class ManagerIAPChallengeView {
public:
    explicit ManagerIAPChallengeView(eng::GameObject* _go);
    void SetData(TipManagerChallenge* _challenge);
    void Refresh();

    eng::GameObject* go;
    eng::GameObject* bgTr = nullptr;
    eng::Image* imgBG = nullptr;
    eng::Text* txtTitle = nullptr;
    eng::Image* imgFill = nullptr;
    eng::Text* txtFill = nullptr;
    eng::Button* btnCollect = nullptr;
    eng::GameObject* btnLock = nullptr;
    eng::Text* txtReward = nullptr;
    eng::GameObject* txtComplete = nullptr;
    TipManagerChallenge* challenge = nullptr;

private:
    void OnCollectClick();
};
