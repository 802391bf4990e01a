#pragma once
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <memory>

// Structural checks of a screenshot: how much of a region is near a colour.
struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Share of the pixels in a rectangle that are near a colour.
inline double Share(SDL_Surface* s, SDL_Rect r, SDL_Color want, int tolerance = 40) {
    int hits = 0;
    for (int y = r.y; y < r.y + r.h; ++y) {
        for (int x = r.x; x < r.x + r.w; ++x) {
            Uint32 px = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x];
            Uint8 cr, cg, cb, ca;
            SDL_GetRGBA(px, s->format, &cr, &cg, &cb, &ca);
            hits += std::abs(cr - want.r) + std::abs(cg - want.g) + std::abs(cb - want.b) <= tolerance;
        }
    }
    return static_cast<double>(hits) / (r.w * r.h);
}

// The PNG as RGBA pixels; empty when it cannot be read.
inline Surface LoadRgba(const char* file) {
    Surface raw(IMG_Load(file));
    if (!raw) return nullptr;
    return Surface(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0));
}
