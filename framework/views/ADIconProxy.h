#pragma once
#include "engine/scene/Component.h"
#include "framework/bus/Send.h"
#include "platform/ads/ADType.h"

// The ad badge of a rewarded-ad button: hidden while ads are skipped or rewarded ads removed.
class ADIconProxy : public eng::Component {
public:
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void Check();

    ADType adType = ADType::None;

private:
    void Refresh();
    void OnRemoveAd(const Payload& payload);
    void OnLimitNotAd(const Payload& payload);
};
