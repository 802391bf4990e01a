#pragma once
#include <functional>
#include <string>

#include "framework/core/Singleton.h"

// The framework's calls into the platform layer (ad points, vibration), set by the platform
// layer when it starts; until then they do nothing.
class PlatformHooks : public Singleton<PlatformHooks> {
public:
    std::function<void(const std::string& scene)> showAd;
    std::function<void()> vibrateShort;

    void ShowAd(const std::string& scene) const {
        if (showAd) showAd(scene);
    }
    void VibrateShort() const {
        if (vibrateShort) vibrateShort();
    }
};
