#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Culture.h"
#include "engine/render/Color.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "framework/core/Singleton.h"

namespace eng {
class Image;
}

// Random picks, the minutes-and-seconds text, colours from text, sprites without a cache,
// rotation about a centre, reference-canvas positions, number tweens, delayed calls and
// list parsing.
class ToolMgr : public Singleton<ToolMgr> {
public:
    static constexpr glm::vec2 windowScale{750.0f, 1334.0f};

    // Uniform in [min, max], both ends included.
    int RangeWithMax(int min, int max) const;
    bool RangeTrueOrFalse() const;
    // A key picked by weight, in insertion order, skipping ignoreKey; 0 when none is left.
    int GetRandomForProbList(const std::vector<std::pair<int, float>>& weights, int ignoreKey) const;
    // "mm:ss"; 0 s without containZero is "--:--". Minutes are not capped at 59.
    static std::string GetTimeDesc(float seconds, bool containZero = false);
    static eng::Color HexToColor(const std::string& text);
    static void SetSprite(eng::Image* image, const std::string& sprite, const std::string& atlas, bool setNative = false);
    static glm::vec3 GetRotPos(glm::vec3 pos, glm::vec3 centre, float angle, bool yAxis);
    // A screen point (pixels, origin bottom-left) on the reference canvas, origin at its centre.
    glm::vec2 ScreenToUI(glm::vec2 screen);
    // 750 x screen height / screen width, fixed at first use.
    float curWindowScaleY();
    static eng::Tween DoNumber(float start, float end, float duration, std::function<void(float)> onValue,
                               eng::Ease ease, bool ignoreTimeScale);
    // Waits delay seconds of game time, then calls the action (when set).
    static eng::Routine CoDelayCallBack(std::function<void()> action, float delay);
    // CoDelayCallBack on the CoDelegator host.
    static void DelayCallBack(std::function<void()> action, float delay);
    // Every piece between separators, empty pieces included.
    static std::vector<std::string> GetStringList(std::string_view text, std::string_view separators);
    // The pieces that convert to T (numbers: digits and "." only).
    template <typename T>
    static std::vector<T> GetList(std::string_view text, std::string_view separators) {
        std::vector<T> out;
        for (const auto& piece : GetStringList(text, separators)) {
            T value{};
            if (TryParseValue(piece, value)) out.push_back(value);
        }
        return out;
    }
    static bool TryParseValue(const std::string& text, int& out);
    static bool TryParseValue(const std::string& text, float& out);
    static bool TryParseValue(const std::string& text, double& out);

private:
    float curWindowScaleY_ = 0;
};
