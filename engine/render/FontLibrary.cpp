/*
 * Finds a fixed chain of font files, picks a face for each codepoint and opens fonts by face and
 * pixel size. Construction only looks for the files; their bytes are loaded on first need and
 * shared by measuring and by the opened fonts. FaceFor, Opens and Width go through measure_, while
 * Get opens SDL_ttf fonts and keeps them. A face is an index into the files that were found, so
 * its number can differ between machines.
 */
#include "engine/render/FontLibrary.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/SdlLibrary.h"
#include "engine/render/TtfLibrary.h"

namespace eng {

namespace {

struct Wanted {
    const char* file;
    int index;
    const char* script;
    const char* package;
    const char* missing;  // what a miss means
};

// The order is the priority: a character that several fonts have goes to the earliest one. The
// index picks a face inside the font file.
constexpr Wanted kChain[] = {
    {"NotoSans-Regular.ttf", 0, "", "fonts-noto-core", "Latin, Cyrillic and Vietnamese text falls back to the next font"},
    {"NotoSansThai-Regular.ttf", 0, "Thai", "fonts-noto-core", "Thai text falls back to the next font"},
    {"NotoSansCJK-Regular.ttc", 2, "Hani", "fonts-noto-cjk", "Chinese, Japanese and Korean text falls back to the next font"},
    {"DejaVuSans.ttf", 0, "", "fonts-dejavu-core", "letters no other font has are not drawn"},
};

const std::vector<std::string>& DefaultFolders() {
    static const std::vector<std::string> folders = {
        "/usr/share/fonts/truetype/noto", "/usr/share/fonts/opentype/noto", "/usr/share/fonts/truetype/dejavu",
        "/usr/local/share/fonts"};
    return folders;
}

// SDL_ttf sizes are points at 72 dpi, i.e. pixels.
constexpr int kMaxPixelSize = 512;

}  // namespace

FontLibrary::FontLibrary() { Discover(DefaultFolders()); }

FontLibrary::FontLibrary(std::vector<std::string> folders) { Discover(folders); }

void FontLibrary::Discover(const std::vector<std::string>& folders) {
    for (const auto& wanted : kChain) {
        std::string found;
        for (const auto& folder : folders) {
            std::filesystem::path p = std::filesystem::path(folder) / wanted.file;
            std::error_code ec;
            // With the error code this check does not throw, so a folder that cannot be read
            // counts as one without the file.
            if (std::filesystem::is_regular_file(p, ec)) {
                found = p.string();
                break;
            }
        }
        if (found.empty()) {
            Log::Error(std::string("Font ") + wanted.file + " not found (package " + wanted.package + "); " +
                       wanted.missing);
            continue;
        }
        faces_.push_back({found, wanted.index, wanted.script});
    }
    if (faces_.empty()) Log::Error("No font found: texts are not drawn");
    // Sized once, after the last face is known: opened fonts read straight from these bytes, so
    // the entries must not move later.
    bytes_.resize(faces_.size());
}

// Faces are loaded one by one during the search, so a character the first face has does not load
// the later files. Control characters and characters that no face has get face 0. That is also the
// answer when no font was found, and the other methods then reject it by range.
int FontLibrary::FaceFor(char32_t codepoint) {
    if (auto it = faceFor_.find(codepoint); it != faceFor_.end()) return it->second;
    int chosen = 0;
    if (codepoint >= 0x20) {
        for (int i = 0; i < faceCount(); ++i) {
            Measure(i);
            if (measure_.HasGlyph(i, codepoint)) {
                chosen = i;
                break;
            }
        }
    }
    faceFor_[codepoint] = chosen;
    return chosen;
}

bool FontLibrary::Opens(int face, int pixelSize) {
    if (face < 0 || face >= faceCount()) return false;
    Measure(face);
    return measure_.Opens(face, std::clamp(pixelSize, 1, kMaxPixelSize));
}

// Returns -1 for a face that does not exist. Sizes are clamped as in Get, so both work with the
// same size.
int FontLibrary::Width(int face, int pixelSize, std::string_view utf8) {
    if (face < 0 || face >= faceCount()) return -1;
    Measure(face);
    return measure_.Width(face, std::clamp(pixelSize, 1, kMaxPixelSize), utf8);
}

// Adds faces strictly in order up to the one asked for: with measured_ at 1, Measure(2) adds faces
// 1 and 2. A face that fails is counted too, so its error is logged once.
void FontLibrary::Measure(int face) {
    for (; measured_ <= face; ++measured_) {
        const Bytes& bytes = BytesOf(measured_);
        const Face& f = faces_[static_cast<size_t>(measured_)];
        std::string error;
        if (!measure_.AddFace(bytes.data(), bytes.size(), f.index, f.script, error)) {
            Log::Error("Font " + f.file + " cannot be opened: " + error);
        }
    }
}

const FontLibrary::Bytes& FontLibrary::BytesOf(int face) {
    std::optional<Bytes>& bytes = bytes_[static_cast<size_t>(face)];
    if (bytes) return *bytes;
    // The entry is set before loading, so a file that cannot be read stays as empty bytes and is
    // not tried again.
    bytes.emplace();
    const std::string& file = faces_[static_cast<size_t>(face)].file;
    std::string error;
    bytes->mapped = MappedFile::Open(file, error);
    if (!bytes->mapped) {
        Log::Warning("Font " + error + "; read from the file instead");
        std::ifstream in(file, std::ios::binary);
        bytes->read.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return *bytes;
}

TTF_Font* FontLibrary::Get(int face, int pixelSize) {
    if (face < 0 || face >= faceCount()) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    auto key = std::make_pair(face, pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
    const Face& f = faces_[static_cast<size_t>(face)];
    std::string error;
    // Nothing is stored on this path, so the next call asks for the library again.
    if (!TtfLibrary::Shared(error)) return nullptr;
    TTF_Font* font = Open(face, pixelSize);
    if (!font) {
        Log::Error("Font " + f.file + " cannot be opened: " + Sdl().GetError());
    } else if (!f.script.empty()) {
        Ttf().SetFontScriptName(font, f.script.c_str());
    }
    // A null is stored too, so a font that cannot be opened is tried and logged once for each
    // size.
    fonts_[key].reset(font);
    return font;
}

TTF_Font* FontLibrary::Open(int face, int pixelSize) {
    const Bytes& bytes = BytesOf(face);
    // SDL takes the length as an int, so a larger file is refused rather than cut short by the
    // cast.
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) return nullptr;
    SDL_RWops* source = Sdl().RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 hands the source to SDL_ttf, which closes it even when opening fails. The bytes behind
    // it are not copied and must outlive the font.
    return source ? Ttf().OpenFontIndexRW(source, 1, pixelSize, faces_[static_cast<size_t>(face)].index) : nullptr;
}

void FontLibrary::Closer::operator()(TTF_Font* f) const {
    if (Ttf().WasInit()) Ttf().CloseFont(f);  // after TTF_Quit the fonts are gone already
}

}  // namespace eng
