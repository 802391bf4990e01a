#include "engine/render/SoftwareRasterizer.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>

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

// A step of n split by a divisor d > 0 into whole and remainder parts.
struct Step {
    Step() = default;
    Step(int64_t step, int64_t d) : d(d), whole(FloorDiv(step, d)), part(step - whole * d) {}
    int64_t d = 1, whole = 0, part = 0;
};

// floor(n / d) as n moves by a step at each Next, with no division on the way.
class Ramp {
public:
    Ramp() = default;
    Ramp(int64_t n, const Step& step) : step_(step), q_(FloorDiv(n, step.d)), r_(n - q_ * step.d) {}
    int64_t value() const { return q_; }
    void Next() {
        // Without a branch: the carry is as likely as not.
        r_ += step_.part;
        const int64_t carry = r_ >= step_.d;
        r_ -= step_.d & -carry;
        q_ += step_.whole + carry;
    }

private:
    Step step_;
    int64_t q_ = 0, r_ = 0;
};

// The edge function of the edge facing one corner, which is at least `least` inside, and the
// column bound it sets on each row: floor((w - least) / |dx|) columns from the clipped box's
// first, where a span may start (dx > 0) or end (dx < 0); with dx == 0, w - least itself.
struct Edge {
    Edge(int64_t w, int64_t dx, int64_t dy, int64_t least)
        : w(w), dx(dx), dy(dy), bound(w - least, Step(dy, dx == 0 ? 1 : std::abs(dx))) {}
    int64_t w;       // at the clipped box's first column and row
    int64_t dx, dy;  // a column, a row on
    Ramp bound;
};

// One colour channel across a triangle: the corners' values weighted by the edge functions,
// whose sum over the area is a pixel's value; at the clipped box's first column of the
// current row, and its steps a row and a column on.
struct Channel {
    Channel(const Edge* edges, const int64_t* values, int64_t area)
        : atRow(Weigh(edges, values, &Edge::w)),
          down(Weigh(edges, values, &Edge::dy)),
          across(Weigh(edges, values, &Edge::dx)),
          acrossStep(across, area) {}
    static int64_t Weigh(const Edge* edges, const int64_t* values, int64_t Edge::*part) {
        return edges[0].*part * values[0] + edges[1].*part * values[1] + edges[2].*part * values[2];
    }
    int64_t atRow, down, across;
    Step acrossStep;
};

// Four pixels stored at once; memcpy lets it go to any address.
struct Quad {
    explicit Quad(uint32_t c) : v{c, c, c, c} {}
    void StoreAt(uint32_t* p) const { std::memcpy(p, v, sizeof v); }
    uint32_t v[4];
};

// n > 0 pixels of one colour. Short spans are the common case: under four, three stores that
// overlap as needed; else stores of four, the last one ending at the span's end.
void FillRun(uint32_t* p, int n, uint32_t c) {
    if (n < 4) {
        p[0] = c;
        p[n / 2] = c;
        p[n - 1] = c;
        return;
    }
    const Quad q(c);
    uint32_t* last = p + n - 4;
    for (; p < last; p += 4) q.StoreAt(p);
    q.StoreAt(last);
}

// The rows of a triangle's box and each row's span, from the column bounds of its edges: first
// the Starts edges that bound where a span may start, then the Ends edges that bound where it
// ends. Row gets the row and the span's columns from the box's first, the last included.
template <int Starts, int Ends, class Row>
void WalkRows(const Ramp* edges, int y0, int y1, int64_t last, Row&& row) {
    Ramp bounds[Starts + Ends];
    std::copy(edges, edges + Starts + Ends, bounds);
    for (int y = y0; y < y1; ++y) {
        int64_t lo = 0, hi = last;
        for (int i = 0; i < Starts; ++i) lo = std::max(lo, -bounds[i].value());
        for (int i = Starts; i < Starts + Ends; ++i) hi = std::min(hi, bounds[i].value());
        if (lo <= hi) row(y, lo, hi);
        for (Ramp& b : bounds) b.Next();
    }
}

bool ByteChannel(uint32_t mask, uint8_t shift) { return shift % 8 == 0 && mask == 0xFFu << shift; }

}  // namespace

struct SoftwareRasterizer::Span {
    int x0, x1;  // columns, x1 excluded
    SDL_Color color;         // of every pixel, when uniform
    int64_t at[4];           // else each channel's weighted sum at x0,
    const Step* steps[4];    // and its step a column on, divided by the area
    bool uniform, blend;
};

// A triangle's clipped box, edges and corner colours, its edges at the box's first column and row.
struct SoftwareRasterizer::Triangle {
    int x0, x1, y0, y1;  // x1, y1 excluded
    int64_t area;        // positive
    std::optional<Edge> edges[3];
    SDL_Color colors[3];
    bool uniform, blend;
};

// The colours of a smooth or translucent triangle row by row, from its first row down.
class SoftwareRasterizer::Painter {
public:
    Painter(const SoftwareRasterizer& raster, const Triangle& t)
        : raster_(raster), x0_(t.x0), y_(t.y0), span_{0, 0, t.colors[0], {}, {}, t.uniform, t.blend} {
        // A smooth triangle's channels, alpha only for a blend.
        count_ = t.uniform ? 0 : t.blend ? 4 : 3;
        const Edge edges[3] = {*t.edges[0], *t.edges[1], *t.edges[2]};
        for (int k = 0; k < count_; ++k) {
            static constexpr Uint8 SDL_Color::*kChannels[4] = {&SDL_Color::r, &SDL_Color::g, &SDL_Color::b, &SDL_Color::a};
            const int64_t values[3] = {t.colors[0].*kChannels[k], t.colors[1].*kChannels[k], t.colors[2].*kChannels[k]};
            channels_[k].emplace(edges, values, t.area);
            span_.steps[k] = &channels_[k]->acrossStep;
        }
    }

    // Columns [x0, x1) of row y, at or below the last row painted.
    void Paint(int y, int x0, int x1) {
        for (; y_ < y; ++y_) {
            for (int k = 0; k < count_; ++k) channels_[k]->atRow += channels_[k]->down;
        }
        span_.x0 = x0;
        span_.x1 = x1;
        for (int k = 0; k < count_; ++k) span_.at[k] = channels_[k]->atRow + (x0 - x0_) * channels_[k]->across;
        raster_.FillSpan(raster_.pixels_ + static_cast<ptrdiff_t>(y) * raster_.pitch_, span_);
    }

private:
    const SoftwareRasterizer& raster_;
    int x0_, y_;
    Span span_;
    int count_;
    std::optional<Channel> channels_[4];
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

std::optional<SoftwareRasterizer::Triangle> SoftwareRasterizer::Setup(const Vertex& va, const Vertex& vb, const Vertex& vc,
                                                                      bool blend) const {
    const Point p[3] = {{Fixed(va.pos.x), Fixed(va.pos.y)}, {Fixed(vb.pos.x), Fixed(vb.pos.y)}, {Fixed(vc.pos.x), Fixed(vc.pos.y)}};
    const int64_t area = Cross(p[0], p[1], p[2].x, p[2].y);
    if (area == 0) return std::nullopt;

    // The bounding box in pixels (its last column and row hold no pixel centre), clipped.
    auto [loX, hiX] = std::minmax({p[0].x, p[1].x, p[2].x});
    auto [loY, hiY] = std::minmax({p[0].y, p[1].y, p[2].y});
    Triangle t{};
    t.x0 = static_cast<int>(std::max<int64_t>(loX / 2, bounds_.x));
    t.x1 = static_cast<int>(std::min<int64_t>(hiX / 2, bounds_.x + bounds_.w));
    t.y0 = static_cast<int>(std::max<int64_t>(loY / 2, bounds_.y));
    t.y1 = static_cast<int>(std::min<int64_t>(hiY / 2, bounds_.y + bounds_.h));
    if (t.x0 >= t.x1 || t.y0 >= t.y1) return std::nullopt;

    const bool clockwise = area > 0;
    const int64_t sign = clockwise ? 1 : -1;
    t.area = area * sign;
    const int64_t cx = 2 * int64_t{t.x0} + 1, cy = 2 * int64_t{t.y0} + 1;
    for (int i = 0; i < 3; ++i) {
        const Point& a = p[(i + 1) % 3];
        const Point& b = p[(i + 2) % 3];
        t.edges[i].emplace(sign * Cross(a, b, cx, cy), sign * (a.y - b.y) * 2, sign * (b.x - a.x) * 2,
                           TopLeft(a, b, clockwise) ? 0 : 1);
    }

    const Color* corners[3] = {&va.color, &vb.color, &vc.color};
    for (int i = 0; i < 3; ++i) t.colors[i] = {corners[i]->R8(), corners[i]->G8(), corners[i]->B8(), corners[i]->A8()};
    auto same = [](const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; };
    t.uniform = same(t.colors[0], t.colors[1]) && same(t.colors[1], t.colors[2]);
    // A blend at full alpha writes the colour as it is.
    t.blend = blend && !(t.colors[0].a == 255 && t.colors[1].a == 255 && t.colors[2].a == 255);
    return t;
}

// The edges' dx sum to zero, so one side has one edge and the other one or two; a
// horizontal edge (dx == 0) lies on the box's first or last row line, which holds no pixel
// centre, so it leaves every row of the box whole.
template <class Row>
void SoftwareRasterizer::ForEachRow(const Triangle& t, Row&& row) {
    Ramp bounds[3];
    int count = 0;
    for (const std::optional<Edge>& e : t.edges) {
        if (e->dx > 0) bounds[count++] = e->bound;
    }
    const int starts = count;
    for (const std::optional<Edge>& e : t.edges) {
        if (e->dx < 0) bounds[count++] = e->bound;
    }
    auto span = [&](int y, int64_t lo, int64_t hi) { row(y, t.x0 + static_cast<int>(lo), t.x0 + static_cast<int>(hi) + 1); };
    const int64_t last = t.x1 - t.x0 - 1;
    if (starts == 2) return WalkRows<2, 1>(bounds, t.y0, t.y1, last, span);
    if (count - starts == 2) return WalkRows<1, 2>(bounds, t.y0, t.y1, last, span);
    WalkRows<1, 1>(bounds, t.y0, t.y1, last, span);
}

void SoftwareRasterizer::Fill(const Vertex& a, const Vertex& b, const Vertex& c, bool blend) {
    std::optional<Triangle> t = Setup(a, b, c, blend);
    if (!t) return;
    if (t->uniform && !t->blend) {  // most of a frame's pixels: straight into the rows
        const uint32_t color = Pack(t->colors[0].r, t->colors[0].g, t->colors[0].b);
        ForEachRow(*t, [&](int y, int x0, int x1) { FillRun(pixels_ + static_cast<ptrdiff_t>(y) * pitch_ + x0, x1 - x0, color); });
        return;
    }
    Painter painter(*this, *t);
    ForEachRow(*t, [&](int y, int x0, int x1) { painter.Paint(y, x0, x1); });
}

void SoftwareRasterizer::FillSpan(uint32_t* row, const Span& s) const {
    const SDL_Color& c = s.color;
    if (s.uniform) {
        for (int x = s.x0; x < s.x1; ++x) row[x] = Mix(row[x], c.r, c.g, c.b, c.a);
        return;
    }
    Ramp r(s.at[0], *s.steps[0]), g(s.at[1], *s.steps[1]), b(s.at[2], *s.steps[2]);
    auto value = [](const Ramp& ramp) { return static_cast<int>(ramp.value()); };
    if (!s.blend) {
        for (int x = s.x0; x < s.x1; ++x) {
            row[x] = Pack(value(r), value(g), value(b));
            r.Next();
            g.Next();
            b.Next();
        }
        return;
    }
    Ramp a(s.at[3], *s.steps[3]);
    for (int x = s.x0; x < s.x1; ++x) {
        row[x] = Mix(row[x], value(r), value(g), value(b), value(a));
        r.Next();
        g.Next();
        b.Next();
        a.Next();
    }
}

}  // namespace eng
