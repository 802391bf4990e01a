#pragma once
#include <memory>

#include <SDL.h>

#include "engine/core/SdlLibrary.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"

namespace eng {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { Sdl().FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Lays out and rasterises a text with SDL_ttf: each code point takes the first font of the
// chain that has it, lines break at spaces, between CJK characters and between Thai
// characters (never before a combining mark), and at '\n'.
class TextRasterizer {
public:
    struct Result {
        SurfacePtr surface;  // ARGB8888, nullptr for an empty text
        int lineCount = 0;
        int lineHeight = 0;
    };

    explicit TextRasterizer(FontLibrary& fonts) : fonts_(fonts) {}
    Result Rasterize(const TextRequest& request);
    // The width of the surface Rasterize makes, measured without drawing; -1 when it makes none.
    int Width(const TextRequest& request);

private:
    struct Glyph {
        char32_t cp;
        int face;
        Color color;
    };
    struct Line {
        std::vector<Glyph> glyphs;
        int width = 0;
    };
    std::vector<Glyph> Decode(const TextRequest& request);
    std::vector<Line> BreakLines(const std::vector<Glyph>& glyphs, const TextRequest& request);
    // The lines of the text, or none when nothing is drawn (an empty text, no font).
    std::vector<Line> Lay(const TextRequest& request);
    static int Widest(const std::vector<Line>& lines);
    int Measure(const std::vector<Glyph>& glyphs, size_t from, size_t to, int pixelSize);
    void DrawLine(SDL_Surface* target, const Line& line, int x, int y, int pixelSize, int ascent);

    FontLibrary& fonts_;
};

}  // namespace eng
