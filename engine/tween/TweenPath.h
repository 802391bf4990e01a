#pragma once
#include <vector>

#include <glm/glm.hpp>

namespace eng {

enum class PathType { Linear, CatmullRom };

// A path through points, walked at an even speed: At(f) is the point at fraction f of
// the path's length. Catmull-Rom paths pass through every point; their length is
// measured on `resolution` samples per segment.
class TweenPath {
public:
    TweenPath() = default;
    TweenPath(std::vector<glm::vec3> points, PathType type, int resolution);

    glm::vec3 At(float fraction) const;
    float length() const { return lengths_.empty() ? 0 : lengths_.back(); }

private:
    glm::vec3 SegmentPoint(int segment, float u) const;
    glm::vec3 Control(int index) const;

    std::vector<glm::vec3> points_;
    PathType type_ = PathType::Linear;
    int resolution_ = 1;
    std::vector<float> lengths_;  // running length at each sample; sample i is at i / resolution
};

}  // namespace eng
