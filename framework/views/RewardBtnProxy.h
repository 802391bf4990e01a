#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "framework/bus/Send.h"
#include "platform/ads/ADType.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

// A rewarded-ad button with a daily cap: at the cap its ad badge and hideList go and a
// countdown to midnight shows.
class RewardBtnProxy : public eng::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Refresh();

    ADType adType = ADType::None;
    eng::Text* txtTime = nullptr;
    eng::GameObject* imgADIcon = nullptr;
    std::vector<eng::GameObject*> hideList;
    float curTime = 0;

private:
    void RefreshTime();
    void OnCountChange(const Payload& payload);
};
