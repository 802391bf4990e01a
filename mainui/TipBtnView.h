#pragma once
#include <string>

namespace eng {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace eng

class TipInfo;
class TipPanel;

// One bubble of the tip column: the tip's icon, and a countdown for manager offers.
class TipBtnView {
public:
    TipBtnView(eng::GameObject* object, TipPanel* panel);

    void Show(TipInfo* tip);
    void Recyle();
    void RefreshAnim();
    void RefreshTime();
    void m_Update(float deltaTime);

    eng::GameObject* go = nullptr;
    eng::Button* btnTip = nullptr;
    eng::Image* imgIcon = nullptr;
    eng::GameObject* timeTr = nullptr;  // the countdown plate
    eng::Text* txtTime = nullptr;
    eng::Animator* animBtn = nullptr;
    TipInfo* tipInfo = nullptr;
    int factoryID = 0;
    TipPanel* tipPanel = nullptr;
    float curTime = 0;
    float refreshTime = 1;

private:
    void OnClick();

    std::string iconName;
};
