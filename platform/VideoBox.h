#pragma once
#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace eng {
class GameObject;
}

// A reward box: taps fill a bar that drains by itself; once full, a rewarded video is shown.
class VideoBox : public eng::Component {
public:
    void BeginBox(int index, std::function<void()> doneCallback);
    void ClickBox();

    static constexpr float kMin = 0;
    static constexpr float kMax = 10;

    std::vector<eng::GameObject*> modelList;
    float sliderValue = 0;  // the bar as drawn; moves towards value
    float videoTimes = 8;
    float autoReduceTime = 0.2f;
    float time = 0;
    float value = 0;
    std::function<void()> cb;

protected:
    void Update() override;
};
