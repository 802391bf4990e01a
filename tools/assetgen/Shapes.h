#pragma once
#include <functional>
#include <vector>

#include <glm/glm.hpp>

namespace assetgen {

using glm::vec2;

// A shape as a signed distance: negative inside, in the units it was drawn in.
using Shape = std::function<float(vec2)>;

Shape Circle(vec2 center, float radius);
Shape Ellipse(vec2 center, vec2 radii);
Shape RoundRect(vec2 center, vec2 halfSize, float radius);
// A thick line with round ends.
Shape Capsule(vec2 a, vec2 b, float radius);
Shape Polygon(std::vector<vec2> points);
// A five-pointed star, point up.
Shape Star(vec2 center, float outer, float inner);

Shape Union(Shape a, Shape b);
// Blends the two over a width k.
Shape SmoothUnion(Shape a, Shape b, float k);
Shape Intersect(Shape a, Shape b);
Shape Subtract(Shape a, Shape b);
// Grows (or with a negative width, shrinks) a shape.
Shape Grow(Shape a, float width);
// A band of the given width along the outline.
Shape Ring(Shape a, float width);

}  // namespace assetgen
