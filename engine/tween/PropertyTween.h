#pragma once
#include <functional>
#include <utility>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/tween/TweenCore.h"

namespace eng {

inline float Interpolate(float a, float b, float t) { return a + (b - a) * t; }
template <glm::length_t N>
glm::vec<N, float> Interpolate(const glm::vec<N, float>& a, const glm::vec<N, float>& b, float t) {
    return a + (b - a) * t;
}
// Rotations take the shortest way round.
inline glm::quat Interpolate(const glm::quat& a, const glm::quat& b, float t) { return glm::slerp(a, b, t); }

// Tweens a value read and written through a getter and a setter, from its value when the
// tween first shows to the end value.
template <typename T>
class PropertyTween : public TweenCore {
public:
    PropertyTween(std::function<T()> get, std::function<void(const T&)> set, T to)
        : get_(std::move(get)), set_(std::move(set)), to_(std::move(to)) {}

    // Fixes the start value instead of reading it.
    void SetFrom(T from) {
        from_ = std::move(from);
        hasFrom_ = true;
    }

protected:
    void Capture() override {
        if (!hasFrom_) from_ = get_();
    }
    void Render(double local, bool) override { set_(Interpolate(from_, to_, Fraction(local))); }

private:
    std::function<T()> get_;
    std::function<void(const T&)> set_;
    T from_{};
    T to_;
    bool hasFrom_ = false;
};

}  // namespace eng
