#pragma once
#include <vector>

#include "engine/scene/Transform.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenPath.h"

namespace eng {

// Moves a transform in world space along a path that starts where the transform is when
// the tween first shows.
class PathTween : public TweenCore {
public:
    PathTween(Transform& transform, std::vector<Vec3> waypoints, PathType type, int resolution)
        : transform_(&transform), waypoints_(std::move(waypoints)), type_(type), resolution_(resolution) {}

protected:
    void Capture() override;
    void Render(double local, bool forward) override;

private:
    Transform* transform_;
    std::vector<Vec3> waypoints_;
    PathType type_;
    int resolution_;
    TweenPath path_;
};

}  // namespace eng
