#pragma once
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace eng {
class Image;
}

// One flying currency icon: springs out to a point on a circle around its start, then
// flies to its target and reports its share of the amount on arrival.
class FxCoinProxy : public eng::Component {
public:
    // Interface units per world unit of the effect's distances and speed.
    static constexpr float kUnit = 100;
    static constexpr float kRadius = 0.75f * kUnit;

    void Init(const std::string& iconName, std::function<void(double)> arrival);
    void Spawn(double share, const eng::Vec3& start, const eng::Vec3& target, float radius, float spawn, float total,
               float size);
    void Collect();
    void Clear();
    // Stops the flight without reporting it.
    void Stop();

    eng::Image* imgCoin = nullptr;
    float spawnTime = 0;
    float totalTime = 0;
    eng::Vec3 spawnPos{0.0f};
    eng::Vec3 flyPos{0.0f};
    eng::Vec3 targetPos{0.0f};
    eng::Tween tweener;
    bool isSpawn = false;
    bool canCollect = false;
    float speed = 5 * kUnit;
    double gain = 0;
    std::function<void(double)> action;
};
