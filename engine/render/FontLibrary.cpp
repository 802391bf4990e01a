#include "engine/render/FontLibrary.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <optional>

#include "engine/core/Log.h"

namespace eng {

namespace {

struct Wanted {
    const char* file;
    int index;
    const char* script;
    const char* package;
    const char* missing;  // what a miss means
};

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
    bytes_.resize(faces_.size());
}

int FontLibrary::FaceFor(char32_t codepoint) {
    if (auto it = faceFor_.find(codepoint); it != faceFor_.end()) return it->second;
    int chosen = 0;
    if (codepoint >= 0x20) {
        for (int i = 0; i < faceCount(); ++i) {
            TTF_Font* font = Get(i, 16);
            if (font && TTF_GlyphIsProvided32(font, codepoint)) {
                chosen = i;
                break;
            }
        }
    }
    faceFor_[codepoint] = chosen;
    return chosen;
}

TTF_Font* FontLibrary::Get(int face, int pixelSize) {
    if (face < 0 || face >= faceCount()) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    auto key = std::make_pair(face, pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
    const Face& f = faces_[static_cast<size_t>(face)];
    TTF_Font* font = Open(face, pixelSize);
    if (!font) {
        Log::Error("Font " + f.file + " cannot be opened: " + TTF_GetError());
    } else if (!f.script.empty()) {
        TTF_SetFontScriptName(font, f.script.c_str());
    }
    fonts_[key].reset(font);
    return font;
}

TTF_Font* FontLibrary::Open(int face, int pixelSize) {
    const Face& f = faces_[static_cast<size_t>(face)];
    std::optional<std::unique_ptr<MappedFile>>& mapped = bytes_[static_cast<size_t>(face)];
    if (!mapped) {
        std::string error;
        mapped = MappedFile::Open(f.file, error);
        if (!*mapped) Log::Warning("Font " + error + "; read from the file instead");
    }
    const MappedFile* bytes = mapped->get();
    if (!bytes || bytes->size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
        return TTF_OpenFontIndex(f.file.c_str(), pixelSize, f.index);
    }
    SDL_RWops* source = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    return source ? TTF_OpenFontIndexRW(source, 1, pixelSize, f.index) : nullptr;
}

}  // namespace eng
