/*
 * Turns text, weights and screen points into values for the interface, and starts tweens and
 * delayed calls. The random picks draw from the current runtime's generator. ScreenToUI goes
 * through curWindowScaleY, whose first result is the one value kept between calls. List parsing
 * splits with GetStringList, then converts each piece through a TryParseValue overload behind the
 * IsNumberText filter.
 */
#include "framework/util/ToolMgr.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/SpriteStore.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/startup/CoDelegator.h"

namespace {

eng::Random& Rng() { return eng::Runtime::Current().random(); }

// Signs, spaces and exponents are refused; "1.2.3" passes here and is left to the parser. The cast
// is needed because isdigit is undefined for negative char values.
bool IsNumberText(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '.'; });
}

}  // namespace

int ToolMgr::RangeWithMax(int min, int max) const {
    if (max < min) return min;
    return Rng().Range(min, max + 1);
}

bool ToolMgr::RangeTrueOrFalse() const { return Rng().Value() >= 0.5f; }

// Walks the weights until their running sum passes r. With {1, 2}, {2, 3}, {3, 5} and ignoreKey 2
// the total is 7: r = 1.5 gives key 1 and r = 4 gives key 3.
int ToolMgr::GetRandomForProbList(const std::vector<std::pair<int, float>>& weights, int ignoreKey) const {
    float total = 0;
    for (const auto& [key, weight] : weights) {
        if (key != ignoreKey) total += weight;
    }
    float r = Rng().Range(0.0f, total);
    float running = 0;
    int result = 0;
    for (const auto& [key, weight] : weights) {
        if (key == ignoreKey) continue;
        if (r < running) break;
        running += weight;
        result = key;
    }
    return result;
}

std::string ToolMgr::GetTimeDesc(float seconds, bool containZero) {
    if (seconds == 0 && !containZero) return "--:--";
    long long whole = static_cast<long long>(seconds);
    long long minutes = whole / 60;
    long long rest = whole % 60;
    // Up to 599 s the minutes have one digit and need the zero: 65.8 s is cut to 65 and gives
    // "01:05".
    std::string m = (whole <= 599 ? "0" : "") + std::to_string(minutes);
    std::string s = (rest <= 9 ? "0" : "") + std::to_string(rest);
    return m + ":" + s;
}

eng::Color ToolMgr::HexToColor(const std::string& text) {
    eng::Color color;
    if (eng::Color::FromHtml(text, color)) return color;
    eng::Log::Error("Hex " + text + " To Color Failed!");
    return eng::Color::Clear();
}

void ToolMgr::SetSprite(eng::Image* image, const std::string& sprite, const std::string& atlas, bool setNative) {
    if (!image) return;
    auto* store = eng::Runtime::Current().Get<eng::SpriteStore>();
    std::shared_ptr<eng::Sprite> loaded = store ? store->Load("Atlas/" + atlas + "/" + sprite) : nullptr;
    if (!loaded) eng::Log::Error("setsprite is null" + atlas + "/" + sprite);
    // Runs after a failed load too, so the image is then handed a null sprite.
    image->SetSprite(loaded);
    if (setNative && loaded) image->SetNativeSize();
}

// The angle is in degrees. About the origin, (1, 0, 0) turned by 90 goes to (0, 0, 1) with yAxis
// and to (0, 1, 0) without; the coordinate along the axis is taken from the centre.
glm::vec3 ToolMgr::GetRotPos(glm::vec3 pos, glm::vec3 centre, float angle, bool yAxis) {
    float a = angle * static_cast<float>(M_PI) / 180.0f;
    glm::vec3 d = pos - centre;
    float c = std::cos(a), s = std::sin(a);
    if (yAxis) return {centre.x + d.x * c - d.z * s, centre.y, centre.z + d.x * s + d.z * c};
    return {centre.x + d.x * c - d.y * s, centre.y + d.x * s + d.y * c, centre.z};
}

float ToolMgr::curWindowScaleY() {
    // 0 means not computed yet. A 1080 x 1920 screen gives 750 * 1920 / 1080 = 1333.3.
    if (curWindowScaleY_ == 0) {
        glm::vec2 screen = eng::Canvas::ScreenSize();
        curWindowScaleY_ = screen.x > 0 ? windowScale.x * screen.y / screen.x : windowScale.y;
    }
    return curWindowScaleY_;
}

glm::vec2 ToolMgr::ScreenToUI(glm::vec2 screen) {
    glm::vec2 size = eng::Canvas::ScreenSize();
    float h = curWindowScaleY();
    return {screen.x * windowScale.x / size.x - windowScale.x / 2, screen.y * h / size.y - h / 2};
}

eng::Tween ToolMgr::DoNumber(float start, float end, float duration, std::function<void(float)> onValue,
                             eng::Ease ease, bool ignoreTimeScale) {
    return eng::Tween::Value(start, end, duration, std::move(onValue)).SetEase(ease).SetUpdate(ignoreTimeScale);
}

// The action is taken by value so that it lives in the coroutine across the wait.
eng::Routine ToolMgr::CoDelayCallBack(std::function<void()> action, float delay) {
    co_await eng::WaitSeconds{delay};
    if (action) action();
}

void ToolMgr::DelayCallBack(std::function<void()> action, float delay) {
    CoDelegator::StartRoutine(CoDelayCallBack(std::move(action), delay));
}

// Each character of separators splits on its own: "1,2;;3" with ",;" gives "1", "2", "" and "3".
// Empty text gives one empty piece.
std::vector<std::string> ToolMgr::GetStringList(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (;;) {
        size_t at = text.find_first_of(separators, start);
        pieces.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return pieces;
}

// A dot is refused, so "1.5" fails rather than being cut to 1. On failure out keeps its value, as
// in the other overloads.
bool ToolMgr::TryParseValue(const std::string& text, int& out) {
    if (!IsNumberText(text) || text.find('.') != std::string::npos) return false;
    auto v = eng::culture::ParseInt(text);
    if (v) out = *v;
    return v.has_value();
}

bool ToolMgr::TryParseValue(const std::string& text, float& out) {
    if (!IsNumberText(text)) return false;
    auto v = eng::culture::ParseFloat(text, false);
    if (v) out = *v;
    return v.has_value();
}

bool ToolMgr::TryParseValue(const std::string& text, double& out) {
    if (!IsNumberText(text)) return false;
    auto v = eng::culture::ParseDouble(text, false);
    if (v) out = *v;
    return v.has_value();
}
