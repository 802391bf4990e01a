#include "engine/render/TextMeasure.h"

#include <algorithm>
#include <climits>

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

namespace eng {

namespace {

struct FaceCloser {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using FacePtr = std::unique_ptr<FT_FaceRec_, FaceCloser>;

struct ShaperCloser {
    void operator()(hb_font_t* font) const { hb_font_destroy(font); }
};
using ShaperPtr = std::unique_ptr<hb_font_t, ShaperCloser>;

// Hinted outlines at normal strength, for the shaper's advances and the glyph boxes alike.
constexpr FT_Int32 kLoadFlags = FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL;

// A glyph's pixel columns, from its pen position.
struct GlyphBox {
    int left = 0;
    int width = 0;
};
using BoxCache = std::unordered_map<FT_UInt, GlyphBox>;

// 26.6 fixed point to whole pixels.
int Floor(FT_Pos value) { return static_cast<int>((value & -64) / 64); }
int Ceil(FT_Pos value) { return Floor(value + 63); }

std::string FreeTypeError(const char* what, FT_Error error) {
    const char* text = FT_Error_String(error);
    return std::string(what) + ": " + (text ? text : "FreeType error " + std::to_string(error));
}

bool IsUcs4(const FT_CharMapRec& map) { return map.platform_id == 3 && map.encoding_id == 10; }

bool IsBmpOrSymbol(const FT_CharMapRec& map) {
    return (map.platform_id == 3 && (map.encoding_id == 1 || map.encoding_id == 0)) ||
           (map.platform_id == 2 && map.encoding_id == 1) || map.platform_id == 0;
}

// The full Unicode map when the face has one, else its first BMP Unicode or symbol map.
FT_CharMap UnicodeCharmap(FT_Face face) {
    FT_CharMap* begin = face->charmaps;
    FT_CharMap* end = begin + face->num_charmaps;
    for (auto wanted : {IsUcs4, IsBmpOrSymbol}) {
        FT_CharMap* found = std::find_if(begin, end, [&](FT_CharMap map) { return wanted(*map); });
        if (found != end) return *found;
    }
    return nullptr;
}

FacePtr OpenFace(FT_Library library, const void* data, size_t size, int index, FT_Error& error) {
    FT_Face face = nullptr;
    error = FT_New_Memory_Face(library, static_cast<const FT_Byte*>(data), static_cast<FT_Long>(size), index, &face);
    if (error != 0) return nullptr;
    // A map that cannot be chosen leaves the one FreeType picked.
    if (FT_CharMap map = UnicodeCharmap(face)) FT_Set_Charmap(face, map);
    return FacePtr(face);
}

bool SetPixelSize(FT_Face face, int pixelSize) {
    if (FT_IS_SCALABLE(face)) return FT_Set_Char_Size(face, 0, FT_F26Dot6{pixelSize} * 64, 0, 0) == 0;
    // Bitmap strikes only: the size picks one of them.
    if (face->num_fixed_sizes <= 0) return false;
    return FT_Select_Size(face, std::clamp(pixelSize, 0, face->num_fixed_sizes - 1)) == 0;
}

bool LoadBox(FT_Face face, FT_UInt glyph, GlyphBox& box) {
    if (FT_Load_Glyph(face, glyph, kLoadFlags) != 0) return false;
    const FT_GlyphSlot slot = face->glyph;
    box = {slot->bitmap_left, static_cast<int>(slot->bitmap.width)};
    if (slot->bitmap_left == 0 && slot->bitmap_top == 0 && slot->bitmap.width == 0 && slot->bitmap.rows == 0) {
        // No bitmap place (blank glyphs): the outline's metrics give the columns.
        const FT_Glyph_Metrics& metrics = slot->metrics;
        const int left = Floor(metrics.horiBearingX);
        box = {left, Ceil(metrics.horiBearingX + metrics.width) - left};
    }
    return true;
}

// The glyph's box, loaded once for its face and size.
const GlyphBox* CachedBox(FT_Face face, BoxCache& boxes, FT_UInt glyph) {
    if (auto it = boxes.find(glyph); it != boxes.end()) return &it->second;
    GlyphBox box;
    if (!LoadBox(face, glyph, box)) return nullptr;
    return &boxes.emplace(glyph, box).first->second;
}

}  // namespace

struct TextMeasure::Face {
    const void* data = nullptr;
    size_t size = 0;
    int index = 0;
    hb_script_t script = HB_SCRIPT_UNKNOWN;
    // Without a size: answers which code points the face maps. Null when it cannot be opened.
    FacePtr glyphs;
};

struct TextMeasure::Font {
    FacePtr face;       // a face of its own: the size belongs to the face
    ShaperPtr shaper;   // reads the face, so it is declared after it and goes first
    hb_script_t script = HB_SCRIPT_UNKNOWN;
    BoxCache boxes;
};

void TextMeasure::LibraryCloser::operator()(FT_LibraryRec_* library) const { FT_Done_FreeType(library); }

void TextMeasure::BufferCloser::operator()(hb_buffer_t* buffer) const { hb_buffer_destroy(buffer); }

TextMeasure::TextMeasure() : buffer_(hb_buffer_create()) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) == 0) library_.reset(library);
}

TextMeasure::~TextMeasure() = default;

bool TextMeasure::AddFace(const void* data, size_t size, int index, const std::string& script, std::string& error) {
    auto face = std::make_unique<Face>();
    face->data = data;
    face->size = size;
    face->index = index;
    if (script.size() == 4) face->script = static_cast<hb_script_t>(HB_TAG(script[0], script[1], script[2], script[3]));
    if (!library_) {
        error = "FreeType did not start";
    } else {
        FT_Error status = 0;
        face->glyphs = OpenFace(library_.get(), data, size, index, status);
        if (!face->glyphs) error = FreeTypeError("the font cannot be opened", status);
    }
    const bool opened = face->glyphs != nullptr;
    faces_.push_back(std::move(face));
    return opened;
}

bool TextMeasure::HasGlyph(int face, char32_t cp) const {
    if (face < 0 || face >= static_cast<int>(faces_.size())) return false;
    FT_Face glyphs = faces_[static_cast<size_t>(face)]->glyphs.get();
    return glyphs && FT_Get_Char_Index(glyphs, cp) != 0;
}

int TextMeasure::Width(int face, int pixelSize, std::string_view utf8) {
    utf8 = utf8.substr(0, utf8.find('\0'));
    if (utf8.empty()) return 0;
    Font* font = FontAt(face, pixelSize);
    if (!font || utf8.size() > static_cast<size_t>(INT_MAX)) return -1;
    Shape(*font, utf8);
    return Extent(*font);
}

TextMeasure::Font* TextMeasure::FontAt(int face, int pixelSize) {
    if (face < 0 || face >= static_cast<int>(faces_.size())) return nullptr;
    const uint64_t key = uint64_t{static_cast<uint32_t>(face)} << 32 | static_cast<uint32_t>(pixelSize);
    auto [it, added] = fonts_.try_emplace(key);
    if (added) it->second = Open(*faces_[static_cast<size_t>(face)], pixelSize);
    return it->second.get();
}

std::unique_ptr<TextMeasure::Font> TextMeasure::Open(const Face& face, int pixelSize) const {
    if (!face.glyphs) return nullptr;
    auto font = std::make_unique<Font>();
    FT_Error error = 0;
    font->face = OpenFace(library_.get(), face.data, face.size, face.index, error);
    if (!font->face) return nullptr;
    // The shaper is made before the face has its size and told of the size after, the order
    // SDL_ttf opens a font in.
    font->shaper.reset(hb_ft_font_create(font->face.get(), nullptr));
    hb_ft_font_set_load_flags(font->shaper.get(), kLoadFlags);
    if (!SetPixelSize(font->face.get(), pixelSize)) return nullptr;
    hb_ft_font_changed(font->shaper.get());
    font->script = face.script;
    return font;
}

void TextMeasure::Shape(const Font& font, std::string_view utf8) {
    hb_buffer_t* buffer = buffer_.get();
    hb_buffer_reset(buffer);
    // Direction and script are set and nothing is guessed from the text: no language either,
    // and the shaper's default features (kerning among them).
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, font.script);
    const int length = static_cast<int>(utf8.size());
    hb_buffer_add_utf8(buffer, utf8.data(), length, 0, length);
    hb_shape(font.shaper.get(), buffer, nullptr, 0);
}

// From the leftmost box column to the rightmost one or the pen's end, whichever is further:
// trailing spaces count.
int TextMeasure::Extent(Font& font) {
    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer_.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer_.get(), &count);
    int pen = 0;
    int minX = 0;
    int maxX = 0;
    for (unsigned i = 0; i < count; ++i) {
        const GlyphBox* box = CachedBox(font.face.get(), font.boxes, glyphs[i].codepoint);
        if (!box) return -1;
        const int left = Floor(pen + places[i].x_offset) + box->left;
        minX = std::min(minX, left);
        maxX = std::max(maxX, left + box->width);
        pen += places[i].x_advance;
    }
    return std::max(maxX, Floor(pen)) - minX;
}

}  // namespace eng
