#pragma once
#include "economy/FlyRewardType.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng

// One row of the timer panel: an icon and the time left of one running bonus.
class TimeProgressView {
public:
    TimeProgressView(eng::GameObject* go, FlyRewardType type);

    void Show(bool show);
    // The label reads the bonus's time left as mm:ss.
    void Refresh();

    eng::GameObject* go = nullptr;
    eng::Image* imgIcon = nullptr;
    eng::Text* txtTime = nullptr;
    FlyRewardType type;
    bool isShow = false;
};
