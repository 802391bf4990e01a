#pragma once
#include <SDL.h>

#include <cstdint>
#include <optional>

#include "engine/render/Renderer.h"

namespace eng {

// Fills untextured triangles straight into the pixels of an opaque 32-bit surface, pixel for
// pixel as SDL's software renderer fills them: corners cut to whole pixels, the pixels whose
// centres lie inside (SDL's top-left rule on the edges), vertex colours interpolated and
// truncated per pixel, translucent pixels mixed as SDL blends an ARGB surface onto the
// screen. SDL tests every pixel of a triangle's bounding box; this fills each row's span.
//
//   if (SoftwareRasterizer::Supports(*surface)) {
//       SoftwareRasterizer raster(*surface, clip);   // the surface locked, if it must be
//       raster.Fill(a, b, c, blend);
//   }
class SoftwareRasterizer {
public:
    // 32 bits a pixel, one byte a colour channel, no alpha channel: the screen's surface.
    static bool Supports(const SDL_Surface& surface);

    // clip in surface pixels; nothing is drawn outside it or the surface.
    SoftwareRasterizer(SDL_Surface& surface, const SDL_Rect& clip);

    // blend: pixels below full alpha mix with what is underneath; else colours are written as they are.
    void Fill(const Vertex& a, const Vertex& b, const Vertex& c, bool blend);

private:
    struct Span;
    struct Triangle;
    class Painter;
    std::optional<Triangle> Setup(const Vertex& a, const Vertex& b, const Vertex& c, bool blend) const;
    template <class Row>
    static void ForEachRow(const Triangle& t, Row&& row);
    void FillSpan(uint32_t* row, const Span& span) const;
    uint32_t Pack(int r, int g, int b) const;
    uint32_t Mix(uint32_t under, int r, int g, int b, int a) const;

    uint32_t* pixels_;
    int pitch_;  // pixels a row
    SDL_Rect bounds_;
    int rShift_, gShift_, bShift_;
};

}  // namespace eng
