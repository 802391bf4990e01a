#include "engine/render/SoftwareRasterizer.h"

#include <algorithm>

namespace eng {

namespace {

// A corner in SDL's fixed point: whole pixels times two, so pixel centres fall on odd values.
struct Point {
    int64_t x, y;
};

// Corners farther out are pulled in to keep the products below in range (SDL's own overflow
// well before).
constexpr float kReach = 1 << 24;

int64_t Fixed(float v) {
    if (!(v > -kReach)) v = -kReach;
    if (!(v < kReach)) v = kReach;
    return static_cast<int64_t>(v) * 2;  // truncated toward zero, as SDL does
}

// (b - a) x (c - a)
int64_t Cross(Point a, Point b, int64_t cx, int64_t cy) { return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x); }

// Pixel centres on a top or left edge are inside, on the other edges outside.
bool TopLeft(Point a, Point b, bool clockwise) {
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

// d > 0
int64_t FloorDiv(int64_t n, int64_t d) {
    int64_t q = n / d;
    return n % d != 0 && n < 0 ? q - 1 : q;
}

int64_t CeilDiv(int64_t n, int64_t d) { return -FloorDiv(-n, d); }

// The edge function of the edge facing one corner: at least `least` inside.
struct Edge {
    int64_t w;       // at the clipped box's first column, on the current row
    int64_t dx, dy;  // a column, a row on
    int64_t least;   // 0 on top and left edges, 1 on the others
};

// floor(n / area) along a span, n rising by `step` a pixel, with no division a pixel.
class Ramp {
public:
    Ramp(int64_t n, int64_t step, int64_t area)
        : area_(area), q_(FloorDiv(n, area)), r_(n - q_ * area), dq_(FloorDiv(step, area)), dr_(step - dq_ * area) {}
    int value() const { return static_cast<int>(q_); }
    void Next() {
        q_ += dq_;
        r_ += dr_;
        if (r_ >= area_) {
            r_ -= area_;
            ++q_;
        }
    }

private:
    int64_t area_, q_, r_, dq_, dr_;
};

bool ByteChannel(uint32_t mask, uint8_t shift) { return shift % 8 == 0 && mask == 0xFFu << shift; }

}  // namespace

struct SoftwareRasterizer::Span {
    int x0, x1;          // columns, x1 excluded
    int64_t weights[3];  // the edge functions at x0, which sum to area
    int64_t steps[3];
    const SDL_Color* colors;
    int64_t area;
    bool uniform, blend;
};

bool SoftwareRasterizer::Supports(const SDL_Surface& surface) {
    const SDL_PixelFormat& f = *surface.format;
    return f.BytesPerPixel == 4 && surface.pitch % 4 == 0 && f.Amask == 0 && ByteChannel(f.Rmask, f.Rshift) &&
           ByteChannel(f.Gmask, f.Gshift) && ByteChannel(f.Bmask, f.Bshift);
}

SoftwareRasterizer::SoftwareRasterizer(SDL_Surface& surface, const SDL_Rect& clip)
    : pixels_(static_cast<uint32_t*>(surface.pixels)),
      pitch_(surface.pitch / 4),
      rShift_(surface.format->Rshift),
      gShift_(surface.format->Gshift),
      bShift_(surface.format->Bshift) {
    int x0 = std::max(clip.x, 0), y0 = std::max(clip.y, 0);
    int x1 = std::min(clip.x + clip.w, surface.w), y1 = std::min(clip.y + clip.h, surface.h);
    bounds_ = {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

uint32_t SoftwareRasterizer::Pack(int r, int g, int b) const {
    return static_cast<uint32_t>(r) << rShift_ | static_cast<uint32_t>(g) << gShift_ | static_cast<uint32_t>(b) << bShift_;
}

uint32_t SoftwareRasterizer::Mix(uint32_t under, int r, int g, int b, int a) const {
    if (a == 0) return under;
    uint32_t rgb = Pack(0xFF, 0xFF, 0xFF);
    if (a == 255) return (under & ~rgb) | Pack(r, g, b);
    // SDL's blend of a pixel-alpha surface onto an opaque one, each product rounded down.
    auto mix = [&](int s, int shift) {
        int d = static_cast<int>(under >> shift & 0xFF);
        return (s * a >> 8) + (d * (255 - a) >> 8);
    };
    return (under & ~rgb) | Pack(mix(r, rShift_), mix(g, gShift_), mix(b, bShift_));
}

void SoftwareRasterizer::Fill(const Vertex& va, const Vertex& vb, const Vertex& vc, bool blend) {
    const Point p[3] = {{Fixed(va.pos.x), Fixed(va.pos.y)}, {Fixed(vb.pos.x), Fixed(vb.pos.y)}, {Fixed(vc.pos.x), Fixed(vc.pos.y)}};
    int64_t area = Cross(p[0], p[1], p[2].x, p[2].y);
    if (area == 0) return;

    // The bounding box in pixels (its last column and row hold no pixel centre), clipped.
    auto [loX, hiX] = std::minmax({p[0].x, p[1].x, p[2].x});
    auto [loY, hiY] = std::minmax({p[0].y, p[1].y, p[2].y});
    const int x0 = static_cast<int>(std::max<int64_t>(loX / 2, bounds_.x));
    const int x1 = static_cast<int>(std::min<int64_t>(hiX / 2, bounds_.x + bounds_.w));
    const int y0 = static_cast<int>(std::max<int64_t>(loY / 2, bounds_.y));
    const int y1 = static_cast<int>(std::min<int64_t>(hiY / 2, bounds_.y + bounds_.h));
    if (x0 >= x1 || y0 >= y1) return;

    const bool clockwise = area > 0;
    const int64_t sign = clockwise ? 1 : -1;
    const int64_t cx = 2 * int64_t{x0} + 1, cy = 2 * int64_t{y0} + 1;
    Edge edges[3];
    for (int i = 0; i < 3; ++i) {
        const Point& a = p[(i + 1) % 3];
        const Point& b = p[(i + 2) % 3];
        edges[i] = {sign * Cross(a, b, cx, cy), sign * (a.y - b.y) * 2, sign * (b.x - a.x) * 2, TopLeft(a, b, clockwise) ? 0 : 1};
    }

    const SDL_Color colors[3] = {{va.color.R8(), va.color.G8(), va.color.B8(), va.color.A8()},
                                 {vb.color.R8(), vb.color.G8(), vb.color.B8(), vb.color.A8()},
                                 {vc.color.R8(), vc.color.G8(), vc.color.B8(), vc.color.A8()}};
    auto same = [](const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; };
    Span span{0, 0, {}, {edges[0].dx, edges[1].dx, edges[2].dx}, colors, area * sign,
              same(colors[0], colors[1]) && same(colors[1], colors[2]), blend};

    uint32_t* row = pixels_ + static_cast<ptrdiff_t>(y0) * pitch_;
    const int64_t last = x1 - x0 - 1;
    for (int y = y0; y < y1; ++y, row += pitch_) {
        // The columns where every edge function reaches its least.
        int64_t lo = 0, hi = last;
        for (const Edge& e : edges) {
            if (e.dx > 0) {
                lo = std::max(lo, CeilDiv(e.least - e.w, e.dx));
            } else if (e.dx < 0) {
                hi = std::min(hi, FloorDiv(e.w - e.least, -e.dx));
            } else if (e.w < e.least) {
                hi = -1;
            }
        }
        if (lo <= hi) {
            span.x0 = x0 + static_cast<int>(lo);
            span.x1 = x0 + static_cast<int>(hi) + 1;
            for (int i = 0; i < 3; ++i) span.weights[i] = edges[i].w + lo * edges[i].dx;
            FillSpan(row, span);
        }
        for (Edge& e : edges) e.w += e.dy;
    }
}

void SoftwareRasterizer::FillSpan(uint32_t* row, const Span& s) const {
    const SDL_Color* c = s.colors;
    if (s.uniform && !s.blend) {
        std::fill(row + s.x0, row + s.x1, Pack(c[0].r, c[0].g, c[0].b));
        return;
    }
    if (s.uniform) {
        for (int x = s.x0; x < s.x1; ++x) row[x] = Mix(row[x], c[0].r, c[0].g, c[0].b, c[0].a);
        return;
    }
    auto ramp = [&](Uint8 SDL_Color::*channel) {
        int64_t n = 0, step = 0;
        for (int i = 0; i < 3; ++i) {
            n += s.weights[i] * (c[i].*channel);
            step += s.steps[i] * (c[i].*channel);
        }
        return Ramp(n, step, s.area);
    };
    Ramp r = ramp(&SDL_Color::r), g = ramp(&SDL_Color::g), b = ramp(&SDL_Color::b), a = ramp(&SDL_Color::a);
    for (int x = s.x0; x < s.x1; ++x) {
        row[x] = s.blend ? Mix(row[x], r.value(), g.value(), b.value(), a.value()) : Pack(r.value(), g.value(), b.value());
        r.Next();
        g.Next();
        b.Next();
        a.Next();
    }
}

}  // namespace eng
