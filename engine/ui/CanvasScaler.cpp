/*
 * Works out pixels per canvas unit, and does so again only when the screen size or a public
 * setting differs from the last call.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace eng {

float CanvasScaler::ScaleFactor(glm::vec2 screen) const {
    if (made_.valid && made_.screen == screen && made_.reference == referenceResolution &&
        made_.match == matchWidthOrHeight) {
        return made_.factor;
    }
    made_ = {screen, referenceResolution, matchWidthOrHeight, Compute(screen), true};
    return made_.factor;
}

float CanvasScaler::Compute(glm::vec2 screen) const {
    if (screen.x <= 0 || screen.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
    float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    float logWidth = std::log2(screen.x / referenceResolution.x);
    float logHeight = std::log2(screen.y / referenceResolution.y);
    // Width ratio 2 and height ratio 0.5 at match 0.5 give 2^(1 - 2 * 0.5) = 1; averaging the
    // ratios would give 1.25.
    return std::pow(2.0f, logWidth + (logHeight - logWidth) * match);
}

}  // namespace eng
