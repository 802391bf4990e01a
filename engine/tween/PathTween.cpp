/*
 * Capture puts the transform's current world position ahead of the waypoints and builds the path;
 * Render then follows it by eased fraction.
 */
#include "engine/tween/PathTween.h"

namespace eng {

void PathTween::Capture() {
    std::vector<Vec3> points;
    points.reserve(waypoints_.size() + 1);
    points.push_back(transform_->position());
    points.insert(points.end(), waypoints_.begin(), waypoints_.end());
    path_ = TweenPath(std::move(points), type_, resolution_);
}

void PathTween::Render(double local, bool) { transform_->SetPosition(path_.At(Fraction(local))); }

}  // namespace eng
