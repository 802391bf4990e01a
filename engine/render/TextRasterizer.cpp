/*
 * Lays out coloured text runs in lines and draws them onto one transparent ARGB surface. Lay
 * decodes the runs into glyphs, each with its font face and colour, and BreakLines wraps them to
 * the requested width. Width stops there, while Rasterize goes on to size the surface and draw
 * each line piece by piece. Both take their width from Lay and Widest, so a measured text is as
 * wide as its surface. Face 0 is the primary font: without it at the requested size there is no
 * layout.
 */
#include "engine/render/TextRasterizer.h"

#include <algorithm>
#include <string>

#include "engine/core/SdlLibrary.h"
#include "engine/render/TtfLibrary.h"

namespace eng {

namespace {

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one code point; malformed bytes read as U+FFFD.
char32_t NextCodepoint(const std::string& s, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    // The lead byte's high bits tell how many continuation bytes follow; -1 marks a byte that
    // cannot start a sequence.
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    // The mask keeps the lead byte's payload, 4 bits when two bytes follow: E0 B8 81 gives 0, then
    // 0x38, then 0xE01.
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        unsigned char cc = byte(i + static_cast<size_t>(k));
        if ((cc & 0xC0) != 0x80) {
            // Only the lead byte is skipped, so the byte that broke the sequence is read afresh:
            // C3 41 gives U+FFFD, then "A".
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    i += static_cast<size_t>(extra) + 1;
    return cp;
}

bool IsCjk(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x2FFFF);
}

bool IsThai(char32_t cp) { return cp >= 0x0E00 && cp <= 0x0E7F; }

bool IsCombining(char32_t cp) {
    return cp == 0x0E31 || (cp >= 0x0E34 && cp <= 0x0E3A) || (cp >= 0x0E47 && cp <= 0x0E4E) ||
           (cp >= 0x0300 && cp <= 0x036F);
}

// A line may break before glyph i.
bool CanBreakBefore(const std::vector<char32_t>& cps, size_t i) {
    // Breaking before a combining mark would part it from its base letter; the test for 0 also
    // guards the look back below.
    if (i == 0 || IsCombining(cps[i])) return false;
    char32_t prev = cps[i - 1];
    // Spaces stay at the end of the word before them: "a  b" breaks only before "b".
    if (prev == ' ') return cps[i] != ' ';
    return IsCjk(cps[i]) || IsCjk(prev) || (IsThai(cps[i]) && IsThai(prev));
}

}  // namespace

std::vector<TextRasterizer::Glyph> TextRasterizer::Decode(const TextRequest& request) {
    std::vector<Glyph> glyphs;
    for (const auto& run : request.runs) {
        size_t i = 0;
        while (i < run.text.size()) {
            char32_t cp = NextCodepoint(run.text, i);
            if (cp == '\r') continue;
            // A newline is never drawn, so it needs no font lookup.
            int face = cp == '\n' ? 0 : fonts_.FaceFor(cp);
            // Marks stay with the font of their base letter.
            if (IsCombining(cp) && !glyphs.empty()) face = glyphs.back().face;
            glyphs.push_back({cp, face, run.color});
        }
    }
    return glyphs;
}

// Sums the widths of the stretches of glyphs in [from, to) that share a face, since one font call
// can measure only one face. A stretch that cannot be measured counts as 0 instead of taking a
// negative width off the sum.
int TextRasterizer::Measure(const std::vector<Glyph>& glyphs, size_t from, size_t to, int pixelSize) {
    int width = 0;
    size_t i = from;
    while (i < to) {
        size_t j = i;
        std::string piece;
        while (j < to && glyphs[j].face == glyphs[i].face) AppendUtf8(piece, glyphs[j++].cp);
        width += std::max(0, fonts_.Width(glyphs[i].face, pixelSize, piece));
        i = j;
    }
    return width;
}

std::vector<TextRasterizer::Line> TextRasterizer::BreakLines(const std::vector<Glyph>& glyphs,
                                                            const TextRequest& request) {
    // Starts with one empty line, so lines.back() is valid from the first word on.
    std::vector<Line> lines(1);
    std::vector<char32_t> cps;
    for (const auto& g : glyphs) cps.push_back(g.cp);
    // Words: spans between break opportunities.
    size_t start = 0;
    // Adds glyphs [from, to) to the last line, or to a new one when they would make it too wide.
    auto place = [&](size_t from, size_t to) {
        if (from >= to) return;
        Line& line = lines.back();
        std::vector<Glyph> word(glyphs.begin() + static_cast<long>(from), glyphs.begin() + static_cast<long>(to));
        // A word on an empty line is taken whatever its width, so one longer than maxWidth
        // overflows instead of being cut. A maxWidth of 0 or less turns wrapping off.
        if (request.maxWidth > 0 && !line.glyphs.empty()) {
            std::vector<Glyph> joined = line.glyphs;
            joined.insert(joined.end(), word.begin(), word.end());
            // Trailing spaces do not count towards the limit, as they are cut from the finished
            // line anyway.
            size_t visible = joined.size();
            while (visible > 0 && joined[visible - 1].cp == ' ') --visible;
            // The joined line is measured as a whole because kerning can make it differ from the
            // sum of its words' widths.
            if (Measure(joined, 0, visible, request.pixelSize) > request.maxWidth) {
                lines.emplace_back();
                while (!word.empty() && word.front().cp == ' ') word.erase(word.begin());
            }
        }
        lines.back().glyphs.insert(lines.back().glyphs.end(), word.begin(), word.end());
    };
    for (size_t i = 0; i < glyphs.size(); ++i) {
        if (cps[i] == '\n') {
            place(start, i);
            // Each newline opens a line even when nothing follows it: "a\n\nb" gives three lines,
            // the middle one empty.
            lines.emplace_back();
            start = i + 1;
        } else if (CanBreakBefore(cps, i) && i > start) {
            place(start, i);
            start = i;
        }
    }
    // The loop places a word only when it meets the next break, so the last word is still waiting
    // here.
    place(start, glyphs.size());
    for (auto& line : lines) {
        size_t visible = line.glyphs.size();
        while (visible > 0 && line.glyphs[visible - 1].cp == ' ') --visible;
        // Cutting the trailing spaces lets centred and right-aligned lines sit by their visible
        // glyphs.
        line.glyphs.resize(visible);
        line.width = Measure(line.glyphs, 0, visible, request.pixelSize);
    }
    return lines;
}

void TextRasterizer::DrawLine(SDL_Surface* target, const Line& line, int x, int y, int pixelSize, int ascent) {
    size_t i = 0;
    while (i < line.glyphs.size()) {
        const Glyph& first = line.glyphs[i];
        std::string piece;
        size_t j = i;
        while (j < line.glyphs.size() && line.glyphs[j].face == first.face && line.glyphs[j].color == first.color) {
            AppendUtf8(piece, line.glyphs[j++].cp);
        }
        // Moved on before the early exits below, which would otherwise retry the same piece for
        // ever.
        i = j;
        TTF_Font* font = fonts_.Get(first.face, pixelSize);
        if (!font) continue;
        SDL_Color c{first.color.R8(), first.color.G8(), first.color.B8(), first.color.A8()};
        SurfacePtr part(Ttf().RenderUTF8_Blended(font, piece.c_str(), c));
        if (!part) continue;
        // Copies colour and alpha as they are; blending onto the transparent target would darken
        // the soft glyph edges.
        Sdl().SetSurfaceBlendMode(part.get(), SDL_BLENDMODE_NONE);
        // Puts every face on one baseline: with a line ascent of 20, a font whose ascent is 15
        // starts 5 pixels lower.
        SDL_Rect dst{x, y + ascent - Ttf().FontAscent(font), part->w, part->h};
        Sdl().UpperBlit(part.get(), nullptr, target, &dst);
        x += std::max(0, fonts_.Width(first.face, pixelSize, piece));
    }
}

std::vector<TextRasterizer::Line> TextRasterizer::Lay(const TextRequest& request) {
    // An empty result means there is nothing to lay out; Width turns it into -1 and Rasterize into
    // a result without a surface.
    if (fonts_.empty() || !fonts_.Opens(0, request.pixelSize)) return {};
    std::vector<Glyph> glyphs = Decode(request);
    if (glyphs.empty()) return {};
    return BreakLines(glyphs, request);
}

int TextRasterizer::Widest(const std::vector<Line>& lines) {
    // At least 1, so a text of blank lines still gets a surface with a column of pixels.
    int width = 1;
    for (const auto& line : lines) width = std::max(width, line.width);
    return width;
}

int TextRasterizer::Width(const TextRequest& request) {
    std::vector<Line> lines = Lay(request);
    return lines.empty() ? -1 : Widest(lines);
}

TextRasterizer::Result TextRasterizer::Rasterize(const TextRequest& request) {
    Result result;
    std::vector<Line> lines = Lay(request);
    if (lines.empty()) return result;
    TTF_Font* primary = fonts_.Get(0, request.pixelSize);
    if (!primary) return result;
    int ascent = Ttf().FontAscent(primary);
    // The tallest ascent among the faces used in the whole text serves all lines, which keeps the
    // baselines evenly spaced.
    for (const auto& line : lines) {
        for (const auto& g : line.glyphs) {
            if (TTF_Font* f = fonts_.Get(g.face, request.pixelSize)) ascent = std::max(ascent, Ttf().FontAscent(f));
        }
    }
    // Rounded to the nearest pixel: a skip of 25 at spacing 1.5 gives 38.
    int lineHeight = std::max(1, static_cast<int>(Ttf().FontLineSkip(primary) * request.lineSpacing + 0.5f));
    int width = Widest(lines);
    // A fallback face taller than the primary pushes the baselines down, and the extra rows make
    // up for it: two lines of 24 with ascents of 22 and 18 need 52 rows.
    int height = lineHeight * static_cast<int>(lines.size()) + std::max(0, ascent - Ttf().FontAscent(primary));
    SurfacePtr surface(Sdl().CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return result;
    Sdl().FillRect(surface.get(), nullptr, 0);
    int y = 0;
    for (const auto& line : lines) {
        int x = request.align == TextAlign::Left     ? 0
                : request.align == TextAlign::Center ? (width - line.width) / 2
                                                     : width - line.width;
        DrawLine(surface.get(), line, x, y, request.pixelSize, ascent);
        y += lineHeight;
    }
    result.surface = std::move(surface);
    result.lineCount = static_cast<int>(lines.size());
    result.lineHeight = lineHeight;
    return result;
}

}  // namespace eng
