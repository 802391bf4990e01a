#pragma once
#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/RowSpans.h"

namespace eng {

// Copies textures straight into the pixels of an XRGB8888 screen, colour for colour as SDL 2's
// software renderer runs a texture copy: SDL's clipping and nearest sampling, and the blend of
// the blitter SDL picks by the copy's scaling, colour and alpha mod and blend. The unused byte
// of the screen's pixels carries no colour and is left unspecified.
//
//   if (SoftwareBlitter::Supports(*screen) && SoftwareBlitter::Supports(textureFormat)) {
//       blitter.Copy(*screen, clip, source, request);  // the screen locked, if it must be
//   }
class SoftwareBlitter {
public:
    // A texture's pixels: ARGB8888, or ABGR8888 (RGBA bytes) when redLow.
    struct Source {
        const uint32_t* pixels;
        int pitch;  // pixels a row
        int w, h;
        bool redLow;
        uint64_t id = 0;  // the texture's, unique to it; 0 keeps nothing prepared of its copies
    };
    // What SDL_RenderCopyF is given, with the texture's colour mod and blend.
    struct Request {
        SDL_Rect src;
        SDL_FRect dst;
        uint8_t r = 255, g = 255, b = 255, a = 255;
        bool blend = true;
    };

    static bool Supports(const SDL_Surface& screen);
    static bool Supports(uint32_t textureFormat);

    // clip in screen pixels; nothing is drawn outside it or the screen.
    void Copy(SDL_Surface& screen, const SDL_Rect& clip, const Source& source, const Request& request);
    // Forgets what was prepared for copies that the frame did not draw again.
    void EndFrame();

private:
    enum class Formula { Generic, PixelAlpha, Plain };
    struct Blit {
        const uint32_t* src;
        int srcPitch;
        int srcW, srcH;
        uint64_t id;
        SDL_Rect from, to;  // sampled source rectangle, written screen rectangle
        Formula formula;
    };
    static Formula Unscaled(const Request& request);
    void Unscaled(const Source& source, const Request& request, SDL_Rect src, SDL_Rect dst);
    void ScaledInside(const Source& source, const Request& request, const SDL_Rect& src, const SDL_Rect& dst);
    void ScaledAcrossEdge(const Source& source, const Request& request, const SDL_Rect& src, const SDL_Rect& dst);
    void Run(const Blit& blit, const Request& request, bool redLow);
    void Columns(int from, int to);
    template <class Pixel>
    void Rows(const Blit& blit, Pixel pixel);
    template <bool RedLow>
    void PixelAlphaRows(const Blit& blit);
    template <class Pixel, class Solid>
    void ShownRows(const Blit& blit, const RowSpans& shown, Pixel pixel, Solid solid);
    // Which of a texture's pixels are clear, opaque or translucent.
    struct Shape {
        RowSpans shown;
        bool used = false;
    };
    const RowSpans* ShapeOf(const Blit& blit);
    // A generic copy's colours, and what shows of the screen under each (blended copies).
    struct Block {
        std::vector<uint32_t> colours;
        std::vector<uint8_t> under;
        RowSpans shown;
        bool used = false;
    };
    struct Key {
        uint64_t texture;
        SDL_Rect from;
        int w, h;
        uint32_t mods;
        bool blend;
        bool operator==(const Key& o) const {
            return texture == o.texture && SDL_RectEquals(&from, &o.from) && w == o.w && h == o.h && mods == o.mods &&
                   blend == o.blend;
        }
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    template <bool RedLow>
    void GenericRows(const Blit& blit, const Request& request);
    template <bool RedLow>
    void Build(Block& block, const Blit& blit, const Request& request);
    template <bool RedLow>
    void Prepare(const uint32_t* row, const Request& request, uint32_t* colours, uint8_t* under);
    void Lay(const Block& block, const SDL_Rect& to, bool blend);

    uint32_t* pixels_ = nullptr;  // the screen's, during a copy
    int pitch_ = 0;               // pixels a row
    int width_ = 0, height_ = 0;
    SDL_Rect clip_{};
    std::unordered_map<Key, Block, KeyHash> kept_;
    std::unordered_map<uint64_t, Shape> shapes_;  // by texture
    // Scratch: the source column of each written column, a copy not kept, a copy scaled before
    // it is blended.
    std::vector<int> columns_;
    Block scratch_;
    std::vector<uint32_t> staged_;
};

}  // namespace eng
