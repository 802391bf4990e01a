#pragma once
#include "engine/scene/Component.h"
#include "framework/bus/Send.h"
#include "platform/ads/ADType.h"

namespace eng {
class Text;
}

// The rewarded ads of a button left today, out of the daily cap.
class RewardCountProxy : public eng::Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();

    eng::Text* txtPlus = nullptr;
    ADType adType = ADType::None;

private:
    void OnCountChange(const Payload& payload);
};
