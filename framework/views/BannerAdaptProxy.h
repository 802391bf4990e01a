#pragma once
#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "framework/bus/Send.h"

namespace eng {
class RectTransform;
}

// Lifts an element by the banner's height while a banner shows.
class BannerAdaptProxy : public eng::Component {
public:
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;

    eng::RectTransform* rectTr = nullptr;
    glm::vec2 defaultPos{0.0f};

private:
    void Refresh();
    void OnBannerShow(const Payload& payload);
};
