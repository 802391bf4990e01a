#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct FT_LibraryRec_;
struct hb_buffer_t;

namespace eng {

// Widths of one-line texts, without SDL: HarfBuzz places the glyphs of a FreeType face and the
// width spans their pixel boxes and the pen's end, to the pixel what SDL_ttf's TTF_SizeUTF8
// gives for the same bytes, face and size (normal style, normal hinting, kerning on, 72 dpi).
class TextMeasure {
public:
    TextMeasure();
    ~TextMeasure();
    TextMeasure(const TextMeasure&) = delete;
    TextMeasure& operator=(const TextMeasure&) = delete;

    // Adds face `index` of a font file's bytes, which the caller keeps alive longer than this
    // object, as the next face number (from 0). `script` is a four-letter HarfBuzz script tag
    // ("Thai", "Hani") the face's texts are shaped as; anything else leaves the script unknown.
    // False, and why in error, when FreeType cannot open the face: its number stays taken,
    // measuring -1 and mapping no glyph.
    bool AddFace(const void* data, size_t size, int index, const std::string& script, std::string& error);
    // Whether the face opens at the pixel size.
    bool Opens(int face, int pixelSize) { return FontAt(face, pixelSize) != nullptr; }
    // Whether the face maps the code point to a glyph.
    bool HasGlyph(int face, char32_t cp) const;
    // The text's width in pixels, up to its first NUL: 0 for an empty text, -1 when the face
    // cannot be opened at that size or a glyph of the text cannot be loaded.
    int Width(int face, int pixelSize, std::string_view utf8);

private:
    struct LibraryCloser {
        void operator()(FT_LibraryRec_* library) const;
    };
    struct BufferCloser {
        void operator()(hb_buffer_t* buffer) const;
    };
    struct Face;
    struct Font;

    // The face at the size, opened at its first use; null when it cannot be.
    Font* FontAt(int face, int pixelSize);
    std::unique_ptr<Font> Open(const Face& face, int pixelSize) const;
    // Leaves the glyphs and their positions in buffer_.
    void Shape(const Font& font, std::string_view utf8);
    int Extent(Font& font);

    // Declared first, so it goes last: every face is read through it.
    std::unique_ptr<FT_LibraryRec_, LibraryCloser> library_;
    std::vector<std::unique_ptr<Face>> faces_;
    // By face and pixel size; null when opening failed, so it is not tried again.
    std::unordered_map<uint64_t, std::unique_ptr<Font>> fonts_;
    std::unique_ptr<hb_buffer_t, BufferCloser> buffer_;
};

}  // namespace eng
