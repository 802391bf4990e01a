/*
 * Paints shapes given as signed distances, negative inside, onto floating-point pixels. Fill
 * samples each pixel centre, turns the distance into coverage and hands the colour to Blend, which
 * lays it over what is there, so the order of calls decides what ends up on top. Rgba8 rounds to
 * bytes only at the end.
 */
#include "tools/assetgen/Canvas.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

Paint Solid(Rgba colour) {
    return [colour](vec2) { return colour; };
}

Paint VerticalGradient(Rgba top, Rgba bottom, float y0, float y1) {
    // Beyond either end the end colour holds. y0 and y1 must differ, as their difference is the
    // divisor.
    return [=](vec2 p) { return Rgba::Mix(top, bottom, std::clamp((p.y - y0) / (y1 - y0), 0.0f, 1.0f)); };
}

Canvas::Canvas(int width, int height, float unit)
    : width_(width), height_(height), unit_(unit > 0 ? unit : static_cast<float>(width)),
      pixels_(static_cast<size_t>(width) * height, Rgba{0, 0, 0, 0}) {}

void Canvas::Blend(int x, int y, Rgba src, float coverage) {
    Rgba& dst = pixels_[static_cast<size_t>(y) * width_ + x];
    float sa = src.a * coverage;
    float outA = sa + dst.a * (1 - sa);
    // Nothing visible on either side; going on would divide by zero.
    if (outA <= 0) return;
    auto channel = [&](float s, float d) { return (s * sa + d * dst.a * (1 - sa)) / outA; };
    dst = {channel(src.r, dst.r), channel(src.g, dst.g), channel(src.b, dst.b), outA};
}

void Canvas::Fill(const Shape& shape, const Paint& paint) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            vec2 p((x + 0.5f) / unit_, (y + 0.5f) / unit_);
            // A centre right on the edge gets 0.5, one half a pixel inside gets 1.
            float coverage = std::clamp(0.5f - shape(p) * unit_, 0.0f, 1.0f);  // a pixel-wide edge
            if (coverage > 0) Blend(x, y, paint(p), coverage);
        }
    }
}

void Canvas::FillOutlined(const Shape& shape, const Paint& paint, Rgba outline, float width) {
    // The larger shape goes first; the second fill then covers all but its rim.
    Fill(Grow(shape, width), outline);
    Fill(shape, paint);
}

void Canvas::SoftDisc(vec2 center, float radius, Rgba colour) {
    Fill(Circle(center, radius), [=](vec2 p) {
        float t = std::clamp(glm::length(p - center) / radius, 0.0f, 1.0f);
        float falloff = 1 - t * t * (3 - 2 * t);
        return colour.WithAlpha(colour.a * falloff);
    });
}

std::vector<unsigned char> Canvas::Rgba8() const {
    std::vector<unsigned char> out;
    out.reserve(pixels_.size() * 4);
    auto byte = [](float v) { return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    for (const Rgba& p : pixels_) {
        out.push_back(byte(p.r));
        out.push_back(byte(p.g));
        out.push_back(byte(p.b));
        out.push_back(byte(p.a));
    }
    return out;
}

}  // namespace assetgen
