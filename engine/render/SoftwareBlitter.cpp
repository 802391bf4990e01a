/*
 * Draws a texture copy by writing the screen's 32-bit pixels directly, following SDL's rounding
 * step by step. Copy cuts the request to the texture and the screen, stores the screen's pixels,
 * pitch and clip in members, and picks an unscaled, scaled or staged path; that path hands Run a
 * Blit, whose formula selects the row loop. The row loops read those members, so they work only
 * within a Copy. Results that cost time to prepare are kept between frames under the texture's id,
 * and EndFrame drops those the frame did not use.
 */
#include "engine/render/SoftwareBlitter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/SdlLibrary.h"

namespace eng {

namespace {

constexpr uint32_t kRgb = 0xFFFFFF;

// A source pixel's channels.
template <bool RedLow>
struct Split {
    Split(uint32_t r, uint32_t g, uint32_t b, uint32_t a) : r(r), g(g), b(b), a(a) {}
    explicit Split(uint32_t s)
        : r(RedLow ? s & 0xFF : s >> 16 & 0xFF), g(s >> 8 & 0xFF), b(RedLow ? s >> 16 & 0xFF : s & 0xFF), a(s >> 24) {}
    uint32_t r, g, b, a;
};

// Nothing is masked here, so a channel above 255 would spill into its neighbour.
uint32_t Pack(uint32_t r, uint32_t g, uint32_t b) { return r << 16 | g << 8 | b; }

// x / 255, exactly, for x up to 255 * 255.
uint32_t Div255(uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

// SDL's per-pixel alpha blitter from ARGB: each product shifted down by eight.
struct PixelAlphaArgb {
    uint32_t operator()(uint32_t s, uint32_t d) const {
        uint32_t a = s >> 24;
        if (a == 0) return d;
        if (a == 255) return s;
        // Both products are truncated separately, so the result can fall below the exact blend:
        // source 200 over 100 at alpha 128 gives 100 + 49 = 149.
        auto mix = [&](int shift) { return ((s >> shift & 0xFF) * a >> 8) + ((d >> shift & 0xFF) * (255 - a) >> 8); };
        return (d & ~kRgb) | Pack(mix(16), mix(8), mix(0));
    }
};

// SDL's per-pixel alpha blitter from ABGR: the step to the source shifted down by eight.
struct PixelAlphaAbgr {
    uint32_t operator()(uint32_t s, uint32_t d) const {
        uint32_t a = s >> 24;
        if (a == 0) return d;
        uint32_t s1 = s & 0xFF00FF;
        // Swaps red and blue into the screen's order while both stay in one word; the bits shifted
        // out at the top are not needed.
        s1 = (s1 >> 16) | (s1 << 16);
        uint32_t sg = s & 0xFF00;
        if (a == 255) return (d & ~kRgb) | ((sg | s1) & kRgb);
        uint32_t d1 = d & 0xFF00FF;
        // Red and blue are stepped together in one unsigned word. A negative difference wraps
        // round, and the mask drops the stray high bits and the fraction left between the
        // channels. Source 200 over 100 at alpha 128 gives 100 + 50 = 150, one more than the ARGB
        // formula, so the two cannot be merged.
        d1 = (d1 + ((s1 - d1) * a >> 8)) & 0xFF00FF;
        uint32_t dg = d & 0xFF00;
        dg = (dg + ((sg - dg) * a >> 8)) & 0xFF00;
        return (d & ~kRgb) | d1 | dg;
    }
};

template <bool RedLow>
struct PlainCopy {
    uint32_t operator()(uint32_t s, uint32_t d) const {
        Split<RedLow> c(s);
        return (d & ~kRgb) | Pack(c.r, c.g, c.b);
    }
};

// SDL's unscaled clip of a copy to the screen's clip rectangle, along one axis.
void ClipAxis(int& src, int& dst, int& length, int clip, int clipLength) {
    // Cutting the near end moves dst and src together and leaves dst + length where it was, so the
    // far end can be measured afterwards. With dst -5, length 20 and a clip of 0 to 10, the first
    // cut gives dst 0, src + 5, length 15, and the second length 10. A length of zero or less
    // means nothing is left.
    int d = clip - dst;
    if (d > 0) {
        length -= d;
        dst += d;
        src += d;
    }
    d = dst + length - clip - clipLength;
    if (d > 0) length -= d;
}

// False when nothing is left.
bool ClipUnscaled(SDL_Rect& src, SDL_Rect& dst, const SDL_Rect& clip) {
    ClipAxis(src.x, dst.x, src.w, clip.x, clip.w);
    ClipAxis(src.y, dst.y, src.h, clip.y, clip.h);
    dst.w = src.w;
    dst.h = src.h;
    return src.w > 0 && src.h > 0;
}

}  // namespace

bool SoftwareBlitter::Supports(const SDL_Surface& screen) {
    // Rows are stepped in whole uint32_t, so the pitch in bytes has to divide by four.
    return screen.format->format == SDL_PIXELFORMAT_RGB888 && screen.pitch % 4 == 0;
}

bool SoftwareBlitter::Supports(uint32_t textureFormat) {
    return textureFormat == SDL_PIXELFORMAT_ARGB8888 || textureFormat == SDL_PIXELFORMAT_ABGR8888;
}

void SoftwareBlitter::Copy(SDL_Surface& screen, const SDL_Rect& clip, const Source& source, const Request& request) {
    // SDL_RenderCopyF: the source cut to the texture, a copy wholly off the screen dropped.
    SDL_Rect src{};
    const SDL_Rect whole{0, 0, source.w, source.h};
    // Only the source is cut; the destination keeps its size. A source 40 wide that reaches 10
    // past the texture becomes 30 wide, and drawn 40 wide it is then a scaled copy.
    if (!Sdl().IntersectRect(&request.src, &whole, &src)) return;
    const SDL_FRect view{0, 0, static_cast<float>(screen.w), static_cast<float>(screen.h)};
    if (!Sdl().HasIntersectionF(&request.dst, &view)) return;
    pixels_ = static_cast<uint32_t*>(screen.pixels);
    pitch_ = screen.pitch / 4;
    width_ = screen.w;
    height_ = screen.h;
    const SDL_Rect bounds{0, 0, screen.w, screen.h};
    // With the clip cut to the screen, the later steps need only stay inside clip_ to stay inside
    // the pixels.
    if (!Sdl().IntersectRect(&clip, &bounds, &clip_)) return;
    // The software renderer's queued copy: the destination truncated to whole pixels.
    SDL_Rect dst{static_cast<int>(request.dst.x), static_cast<int>(request.dst.y), static_cast<int>(request.dst.w),
                 static_cast<int>(request.dst.h)};
    // Sizes are compared after truncation, so a destination 32.7 wide still counts as unscaled for
    // a source 32 wide. An empty destination matches neither branch and draws nothing, which also
    // keeps zero out of the divisions below.
    if (src.w == dst.w && src.h == dst.h) {
        Unscaled(source, request, src, dst);
    } else if (dst.w > 0 && dst.h > 0) {
        // Scaled across the screen's edge, SDL stretches into a scratch surface and copies that.
        bool across = dst.x < 0 || dst.y < 0 || dst.x + dst.w > width_ || dst.y + dst.h > height_;
        // The test is against the screen, not the clip: a copy cut only by the clip stays on the
        // inside path, which samples and blends differently.
        if (across) {
            ScaledAcrossEdge(source, request, src, dst);
        } else {
            ScaledInside(source, request, src, dst);
        }
    }
}

// A modulated copy goes through SDL's generic blitters, a plain one through its faster own.
SoftwareBlitter::Formula SoftwareBlitter::Unscaled(const Request& request) {
    // The AND of the three mods is 255 only when each of them is 255.
    bool modulated = (request.r & request.g & request.b) != 255 || request.a != 255;
    if (modulated) return Formula::Generic;
    return request.blend ? Formula::PixelAlpha : Formula::Plain;
}

void SoftwareBlitter::Unscaled(const Source& source, const Request& request, SDL_Rect src, SDL_Rect dst) {
    if (!ClipUnscaled(src, dst, clip_)) return;
    Run({source.pixels, source.pitch, source.w, source.h, source.id, src, dst, Unscaled(request)}, request, source.redLow);
}

// SDL's scaled blit: the rectangles cut to the clip in floating point, then rounded; always
// through its generic blitters.
void SoftwareBlitter::ScaledInside(const Source& source, const Request& request, const SDL_Rect& src,
                                   const SDL_Rect& dst) {
    const double scaleW = static_cast<double>(dst.w) / src.w, scaleH = static_cast<double>(dst.h) / src.h;
    double sx0 = src.x, sy0 = src.y, sx1 = sx0 + src.w, sy1 = sy0 + src.h;
    double dx0 = dst.x - clip_.x, dy0 = dst.y - clip_.y, dx1 = dx0 + dst.w, dy1 = dy0 + dst.h;
    // Each cut of the destination takes the matching share off the source. A source 10 wide drawn
    // 20 wide at x 0, with the clip starting at 4, has dx0 = -4 and a scale of 2, so sampling
    // starts 2 source pixels later and 8 are left for 16 columns.
    if (dx0 < 0) {
        sx0 -= dx0 / scaleW;
        dx0 = 0;
    }
    if (dx1 > clip_.w) {
        sx1 -= (dx1 - clip_.w) / scaleW;
        dx1 = clip_.w;
    }
    if (dy0 < 0) {
        sy0 -= dy0 / scaleH;
        dy0 = 0;
    }
    if (dy1 > clip_.h) {
        sy1 -= (dy1 - clip_.h) / scaleH;
        dy1 = clip_.h;
    }
    dx0 += clip_.x, dx1 += clip_.x, dy0 += clip_.y, dy1 += clip_.y;
    auto round = [](double v) { return static_cast<int>(std::round(v)); };
    SDL_Rect from{round(sx0), round(sy0), round(sx1 - sx0), round(sy1 - sy0)};
    SDL_Rect to{round(dx0), round(dy0), round(dx1 - dx0), round(dy1 - dy0)};
    const SDL_Rect whole{0, 0, source.w, source.h};
    // Position and size are rounded separately, so a rectangle may end past its exact edge: 0.5 to
    // 3 becomes start 1 and width 3, ending at 4. These cuts bring reads back into the texture and
    // writes back into the clip.
    Sdl().IntersectRect(&whole, &from, &from);
    Sdl().IntersectRect(&clip_, &to, &to);
    // Columns and Build divide by the written width and height, so an empty rectangle must not get
    // past here.
    if (to.w == 0 || to.h == 0 || from.w <= 0 || from.h <= 0) return;
    Run({source.pixels, source.pitch, source.w, source.h, source.id, from, to, Formula::Generic}, request, source.redLow);
}

void SoftwareBlitter::ScaledAcrossEdge(const Source& source, const Request& request, const SDL_Rect& src,
                                       const SDL_Rect& dst) {
    // The whole destination is stretched, even the part off the screen, so the visible pixels keep
    // the sampling positions of the full copy. The pixels are stored raw, in the source's channel
    // order, and are modulated and blended only in Run.
    staged_.resize(static_cast<size_t>(dst.w) * static_cast<size_t>(dst.h));
    const uint32_t incX = (static_cast<uint32_t>(src.w) << 16) / static_cast<uint32_t>(dst.w);
    const uint32_t incY = (static_cast<uint32_t>(src.h) << 16) / static_cast<uint32_t>(dst.h);
    uint32_t posY = incY / 2;
    for (int y = 0; y < dst.h; ++y, posY += incY) {
        const uint32_t* row = source.pixels + static_cast<ptrdiff_t>(src.y + static_cast<int>(posY >> 16)) * source.pitch + src.x;
        uint32_t* out = staged_.data() + static_cast<ptrdiff_t>(y) * dst.w;
        uint32_t posX = incX / 2;
        for (int x = 0; x < dst.w; ++x, posX += incX) out[x] = row[posX >> 16];
    }
    SDL_Rect from{0, 0, dst.w, dst.h}, to = dst;
    if (!ClipUnscaled(from, to, clip_)) return;
    // The id is 0 because staged_ is overwritten by the next such copy, so nothing prepared from
    // it may be kept under the texture's id. The formula is the unscaled one, since the stretching
    // is already done.
    Run({staged_.data(), dst.w, dst.w, dst.h, 0, from, to, Unscaled(request)}, request, source.redLow);
}

void SoftwareBlitter::Run(const Blit& blit, const Request& request, bool redLow) {
    // The channel order becomes a template argument here, so the pixel loops need not test it.
    switch (blit.formula) {
        case Formula::Generic:
            return redLow ? GenericRows<true>(blit, request) : GenericRows<false>(blit, request);
        case Formula::PixelAlpha:
            return redLow ? PixelAlphaRows<true>(blit) : PixelAlphaRows<false>(blit);
        case Formula::Plain:
            return redLow ? Rows(blit, PlainCopy<true>{}) : Rows(blit, PlainCopy<false>{});
    }
}

// Nearest sampling as SDL steps it: 16.16 fixed point, starting half a step in.
void SoftwareBlitter::Columns(int from, int to) {
    columns_.resize(static_cast<size_t>(to));
    // The step is rounded down, so the last position stays below from and no column is read past
    // the source. From 3 to 6 the step is half a pixel and the columns are 0, 0, 1, 1, 2, 2; from
    // 4 to 2 they are 1 and 3.
    const uint32_t inc = (static_cast<uint32_t>(from) << 16) / static_cast<uint32_t>(to);
    uint32_t pos = inc / 2;
    for (int& column : columns_) {
        column = static_cast<int>(pos >> 16);
        pos += inc;
    }
}

// Unscaled copies only.
template <class Pixel>
void SoftwareBlitter::Rows(const Blit& blit, Pixel pixel) {
    const SDL_Rect& from = blit.from;
    const SDL_Rect& to = blit.to;
    uint32_t* out = pixels_ + static_cast<ptrdiff_t>(to.y) * pitch_ + to.x;
    const uint32_t* row = blit.src + static_cast<ptrdiff_t>(from.y) * blit.srcPitch + from.x;
    for (int y = 0; y < to.h; ++y, row += blit.srcPitch, out += pitch_) {
        for (int x = 0; x < to.w; ++x) out[x] = pixel(row[x], out[x]);
    }
}

// Clear pixels are passed over and runs of opaque ones copied whole; the unused byte is not kept.
template <bool RedLow>
void SoftwareBlitter::PixelAlphaRows(const Blit& blit) {
    const RowSpans* shape = ShapeOf(blit);
    using Pixel = std::conditional_t<RedLow, PixelAlphaAbgr, PixelAlphaArgb>;
    // Without an id there is no shape, and each pixel's alpha is tested in the loop instead.
    if (!shape) return Rows(blit, Pixel{});
    ShownRows(blit, *shape, Pixel{}, [](const uint32_t* s, int n, uint32_t* out) {
        if constexpr (RedLow) {
            // Opaque ABGR pixels still need red and blue swapped, while ARGB ones already have the
            // screen's layout and can be copied as they are.
            for (int x = 0; x < n; ++x) out[x] = PlainCopy<true>{}(s[x], 0);
        } else {
            std::copy(s, s + n, out);
        }
    });
}

// A texture's shape is worked out on its first copy and kept while every frame copies it.
const RowSpans* SoftwareBlitter::ShapeOf(const Blit& blit) {
    if (blit.id == 0) return nullptr;
    // The shape is found by id alone and the pixels are not compared, so a texture whose alpha
    // changes needs a new id while its entry is kept. The returned pointer survives later
    // insertions into the map, but not the entry's removal in EndFrame.
    Shape& shape = shapes_[blit.id];
    shape.used = true;
    if (shape.shown.empty()) {
        // Covers the whole texture rather than the copied rectangle, so copies of different parts
        // of it share one shape.
        shape.shown.Build(blit.srcW, blit.srcH, [&](int x, int y) {
            const uint32_t a = blit.src[static_cast<ptrdiff_t>(y) * blit.srcPitch + x] >> 24;
            return a == 0 ? RowSpans::Kind::Hidden : a == 255 ? RowSpans::Kind::Solid : RowSpans::Kind::Mixed;
        });
    }
    return &shape.shown;
}

// Unscaled copies: the source's spans of the copied rows.
template <class Pixel, class Solid>
void SoftwareBlitter::ShownRows(const Blit& blit, const RowSpans& shown, Pixel pixel, Solid solid) {
    const SDL_Rect& from = blit.from;
    const SDL_Rect& to = blit.to;
    uint32_t* out = pixels_ + static_cast<ptrdiff_t>(to.y) * pitch_ + to.x;
    const uint32_t* row = blit.src + static_cast<ptrdiff_t>(from.y) * blit.srcPitch + from.x;
    for (int y = 0; y < to.h; ++y, row += blit.srcPitch, out += pitch_) {
        shown.ForEach(from.y + y, from.x, from.x + to.w, [&](int a, int b, bool isSolid) {
            // Spans come in texture columns, while row and out start at the copy's left edge: with
            // from.x 32, a span from 40 to 44 becomes 8 to 12.
            a -= from.x, b -= from.x;
            if (isSolid) return solid(row + a, b - a, out + a);
            for (int x = a; x < b; ++x) out[x] = pixel(row[x], out[x]);
        });
    }
}

// SDL's generic blitters: the colour and alpha mod, the source premultiplied by its alpha and
// laid over the screen, every product divided by 255 and truncated. What a copy lays over the
// screen, its colours and what shows of the screen under them, is prepared once and kept while
// every frame draws it.
template <bool RedLow>
void SoftwareBlitter::GenericRows(const Blit& blit, const Request& request) {
    const SDL_Rect& to = blit.to;
    Block* block = &scratch_;
    if (blit.id != 0) {
        // The key holds what the prepared colours depend on. The position on the screen is left
        // out, so a texture that moves reuses its block as long as the clipping leaves its
        // rectangles the same size.
        Key key{blit.id, blit.from, to.w, to.h, Pack(request.r, request.g, request.b) | uint32_t{request.a} << 24, request.blend};
        block = &kept_[key];
        block->used = true;
    }
    // A block just inserted has no colours, and a built one has some because the written rectangle
    // is not empty here. The scratch block may hold another copy's colours, so it is built anew
    // each time.
    if (block != &scratch_ && !block->colours.empty()) {
        Lay(*block, to, request.blend);
        return;
    }
    Build<RedLow>(*block, blit, request);
    Lay(*block, to, request.blend);
}

void SoftwareBlitter::Lay(const Block& block, const SDL_Rect& to, bool blend) {
    uint32_t* out = pixels_ + static_cast<ptrdiff_t>(to.y) * pitch_ + to.x;
    const uint32_t* colours = block.colours.data();
    if (!blend) {
        for (int y = 0; y < to.h; ++y, out += pitch_, colours += to.w) std::copy(colours, colours + to.w, out);
        return;
    }
    // Only a blended block keeps what shows of the screen under it, and where it shows.
    const uint8_t* under = block.under.data();
    for (int y = 0; y < to.h; ++y, out += pitch_, colours += to.w, under += to.w) {
        block.shown.ForEach(y, 0, to.w, [&](int a, int b, bool solid) {
            if (solid) {
                std::copy(colours + a, colours + b, out + a);
                return;
            }
            for (int x = a; x < b; ++x) {
                const uint32_t k = under[x], c = colours[x], d = out[x];
                if (k == 0) {
                    out[x] = c;
                } else if (k != 255) {
                    // The sum cannot carry into the next channel: a premultiplied colour is at
                    // most alpha, and the screen's share at most 255 - alpha. Source 200 over 100
                    // at alpha 128 gives 100 + Div255(127 * 100) = 100 + 49 = 149.
                    out[x] = c + Pack(Div255(k * (d >> 16 & 0xFF)), Div255(k * (d >> 8 & 0xFF)), Div255(k * (d & 0xFF)));
                }
            }
        });
    }
}

// A source row sampled again (a copy scaled up) is prepared once.
template <bool RedLow>
void SoftwareBlitter::Build(Block& block, const Blit& blit, const Request& request) {
    const SDL_Rect& from = blit.from;
    const SDL_Rect& to = blit.to;
    const size_t w = static_cast<size_t>(to.w);
    // Prepare reads columns_ for both the sampled columns and the row's width, so this has to come
    // first.
    Columns(from.w, to.w);
    block.colours.resize(w * static_cast<size_t>(to.h));
    block.under.resize(request.blend ? block.colours.size() : 0);
    const uint32_t incY = (static_cast<uint32_t>(from.h) << 16) / static_cast<uint32_t>(to.h);
    uint32_t posY = incY / 2;
    int prepared = -1;
    for (size_t y = 0; y < static_cast<size_t>(to.h); ++y, posY += incY) {
        const int srcY = from.y + static_cast<int>(posY >> 16);
        uint32_t* colours = block.colours.data() + y * w;
        uint8_t* under = request.blend ? block.under.data() + y * w : nullptr;
        // The row just above in the block came from the same source row, so it is copied. From 2
        // rows to 4, the source rows are 0, 0, 1, 1, and the second and fourth are copies. The
        // initial -1 matches no source row, so the first is always prepared.
        if (srcY == prepared) {
            std::copy(colours - w, colours, colours);
            if (under) std::copy(under - w, under, under);
            continue;
        }
        Prepare<RedLow>(blit.src + static_cast<ptrdiff_t>(srcY) * blit.srcPitch + from.x, request, colours, under);
        prepared = srcY;
    }
    if (!request.blend) return;
    block.shown.Build(to.w, to.h, [&](int x, int y) {
        const uint8_t k = block.under[static_cast<size_t>(y) * w + static_cast<size_t>(x)];
        // The scale is the reverse of alpha: 255 means the screen shows through untouched, 0 that
        // it is fully covered.
        return k == 255 ? RowSpans::Kind::Hidden : k == 0 ? RowSpans::Kind::Solid : RowSpans::Kind::Mixed;
    });
}

template <bool RedLow>
void SoftwareBlitter::Prepare(const uint32_t* row, const Request& request, uint32_t* colours, uint8_t* under) {
    const uint32_t mr = request.r, mg = request.g, mb = request.b, ma = request.a;
    const bool plain = (mr & mg & mb & ma) == 255;
    for (size_t x = 0; x < columns_.size(); ++x) {
        Split<RedLow> c(row[columns_[x]]);
        // The mods come before the premultiplication, which must use the modulated alpha: alpha
        // 200 with a mod of 128 becomes 100, a red of 255 then becomes 100, and 155 is left for
        // the screen.
        if (!plain) c = {Div255(c.r * mr), Div255(c.g * mg), Div255(c.b * mb), Div255(c.a * ma)};
        // Without blending the alpha is dropped and the colours keep their full strength.
        if (under) {
            c = {Div255(c.r * c.a), Div255(c.g * c.a), Div255(c.b * c.a), c.a};
            under[x] = static_cast<uint8_t>(255 - c.a);
        }
        colours[x] = Pack(c.r, c.g, c.b);
    }
}

namespace {

template <class Map>
void ForgetUnused(Map& map) {
    for (auto it = map.begin(); it != map.end();) {
        // Reading the mark also clears it, so an entry has to be used again in the next frame to
        // stay.
        if (!std::exchange(it->second.used, false)) {
            it = map.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace

// Belongs after the last copy of a frame: a second call with no copy in between would empty both
// maps.
void SoftwareBlitter::EndFrame() {
    ForgetUnused(kept_);
    ForgetUnused(shapes_);
}

size_t SoftwareBlitter::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<uint64_t>{}(k.texture);
    // Covers the same fields as the key's equality, so equal keys hash alike. Multiplying before
    // each value is mixed in makes the order count, so swapping a width and a height generally
    // changes the hash.
    for (int v : {k.from.x, k.from.y, k.from.w, k.from.h, k.w, k.h, static_cast<int>(k.mods), static_cast<int>(k.blend)}) {
        h = h * 1000003u ^ std::hash<int>{}(v);
    }
    return h;
}

}  // namespace eng
