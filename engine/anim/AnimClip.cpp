/*
 * Computes poses from formulas instead of stored keyframes. Evaluate turns a time into a fraction
 * of the clip's length and feeds it to the motion's curve, giving an offset that leaves the clip
 * itself unchanged. MotionFromName and Default help build clips from text and fill in usable
 * settings.
 */
#include "engine/anim/AnimClip.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

namespace eng {

namespace {

// Eases in and out, with zero slope at both ends: 0.25 gives about 0.16, 0.5 gives 0.5.
float Smooth(float t) { return t * t * (3 - 2 * t); }

}  // namespace

PoseOffset AnimClip::Evaluate(float time) const {
    PoseOffset pose;
    // A clip without length counts as finished, which also avoids dividing by zero.
    float t = length > 0 ? std::fmin(std::fmax(time / length, 0.0f), 1.0f) : 1.0f;
    // Normalizing a zero vector would give NaN, so a zero axis falls back to up.
    glm::vec3 a = glm::length(axis) > 0 ? glm::normalize(axis) : glm::vec3(0, 1, 0);
    switch (motion) {
        case Motion::None:
            break;
        case Motion::Bob:
            pose.position.y = amount * std::sin(glm::two_pi<float>() * t);
            break;
        case Motion::Hop:
            // A parabola that is 0 at both ends and peaks at amount: 0.3 * 4 * 0.5 * 0.5 = 0.3
            // halfway.
            pose.position.y = amount * 4 * t * (1 - t);
            break;
        case Motion::Squash: {
            float s = amount * std::sin(glm::pi<float>() * t);
            // Width grows by half of what height loses: at 0.15 the midpoint scale is 1.075, 0.85,
            // 1.075.
            pose.scale = {1 + s * 0.5f, 1 - s, 1 + s * 0.5f};
            break;
        }
        case Motion::Spin:
            // Only a whole number of turns ends in the starting pose, so a loop with 0.5 would
            // jump.
            pose.rotation = glm::angleAxis(glm::two_pi<float>() * amount * t, a);
            break;
        case Motion::Open:
            pose.rotation = glm::angleAxis(glm::radians(amount) * Smooth(t), a);
            break;
        case Motion::Close:
            // Open run backwards: it starts at the full angle and ends at rest.
            pose.rotation = glm::angleAxis(glm::radians(amount) * (1 - Smooth(t)), a);
            break;
    }
    return pose;
}

bool AnimClip::MotionFromName(const std::string& name, Motion& out) {
    static const std::pair<const char*, Motion> names[] = {{"none", Motion::None},     {"bob", Motion::Bob},
                                                           {"hop", Motion::Hop},       {"squash", Motion::Squash},
                                                           {"spin", Motion::Spin},     {"open", Motion::Open},
                                                           {"close", Motion::Close}};
    for (const auto& [text, motion] : names) {
        if (name == text) {
            out = motion;
            return true;
        }
    }
    return false;
}

AnimClip AnimClip::Default(std::string name, Motion motion, float length, bool loop) {
    AnimClip clip;
    clip.name = std::move(name);
    clip.motion = motion;
    clip.length = length;
    clip.loop = loop;
    switch (motion) {
        case Motion::Bob: clip.amount = 0.05f; break;
        case Motion::Hop: clip.amount = 0.3f; break;
        case Motion::Squash: clip.amount = 0.15f; break;
        case Motion::Spin: clip.amount = 1.0f; break;
        case Motion::Open:
        case Motion::Close:
            clip.amount = -90.0f;
            clip.axis = {1, 0, 0};
            clip.hold = true;
            break;
        case Motion::None: break;
    }
    return clip;
}

}  // namespace eng
