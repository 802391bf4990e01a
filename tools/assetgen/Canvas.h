#pragma once
#include <functional>
#include <string>
#include <vector>

#include "tools/assetgen/Color.h"
#include "tools/assetgen/Shapes.h"

namespace assetgen {

// Colour at a point (in drawing units).
using Paint = std::function<Rgba(vec2)>;
Paint Solid(Rgba colour);
// From top at y0 to bottom at y1.
Paint VerticalGradient(Rgba top, Rgba bottom, float y0, float y1);

// An RGBA image drawn with anti-aliased shapes. Drawing units: `unit` pixels each
// (by default the width, so 0..1 spans the image across).
class Canvas {
public:
    Canvas(int width, int height, float unit = 0);

    void Fill(const Shape& shape, const Paint& paint);
    void Fill(const Shape& shape, Rgba colour) { Fill(shape, Solid(colour)); }
    // The shape with an outline of the given width around it.
    void FillOutlined(const Shape& shape, const Paint& paint, Rgba outline, float width);
    // Alpha falls from the centre to the radius.
    void SoftDisc(vec2 center, float radius, Rgba colour);

    int width() const { return width_; }
    int height() const { return height_; }
    float unit() const { return unit_; }
    std::vector<unsigned char> Rgba8() const;

private:
    void Blend(int x, int y, Rgba colour, float coverage);

    int width_, height_;
    float unit_;
    std::vector<Rgba> pixels_;
};

}  // namespace assetgen
