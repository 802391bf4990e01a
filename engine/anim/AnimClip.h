#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

// What a procedural clip does to its object over its length.
enum class Motion { None, Bob, Hop, Squash, Spin, Open, Close };

// An offset from the object's resting pose.
struct PoseOffset {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
};

struct AnimEvent {
    float time;  // seconds from the clip's start
    int value;
};

// A named procedural animation. amount: bob and hop height, squash ratio, spin turns,
// open angle in degrees; axis: spin and open axis. A clip that holds keeps its last pose
// when it ends.
struct AnimClip {
    std::string name;
    Motion motion = Motion::None;
    float length = 1.0f;
    bool loop = false;
    bool hold = false;
    float amount = 0.0f;
    glm::vec3 axis{0, 1, 0};
    std::vector<AnimEvent> events;

    // The pose at a time in [0, length].
    PoseOffset Evaluate(float time) const;
    // Motion by name ("bob", "hop", "squash", "spin", "open", "close", "none"); false when unknown.
    static bool MotionFromName(const std::string& name, Motion& out);
    // The amount, axis and hold a motion has unless told otherwise.
    static AnimClip Default(std::string name, Motion motion, float length, bool loop);
};

}  // namespace eng
