#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <SDL_ttf.h>

#include "engine/core/MappedFile.h"
#include "engine/render/TextMeasure.h"

namespace eng {

// The fallback chain of fonts found in the standard Debian font folders:
// Noto Sans (Latin, Cyrillic, Greek, Vietnamese), Noto Sans Thai, Noto Sans CJK (SC face),
// then DejaVu Sans. A missing file is an error line and is left out of the chain.
class FontLibrary {
public:
    struct Face {
        std::string file;
        int index = 0;
        std::string script;  // HarfBuzz script tag hint, empty for auto
    };

    FontLibrary();
    // Searches only the given folders (tests).
    explicit FontLibrary(std::vector<std::string> folders);

    bool empty() const { return faces_.empty(); }
    int faceCount() const { return static_cast<int>(faces_.size()); }
    const Face& face(int i) const { return faces_[static_cast<size_t>(i)]; }
    // The first face of the chain that has a glyph for the code point (0 when none has).
    int FaceFor(char32_t codepoint);
    // Whether a face opens at a pixel size, to measure and draw with.
    bool Opens(int face, int pixelSize);
    // The width of a one-line text in a face at a pixel size, as SDL_ttf draws it; -1 when the
    // face cannot be opened at that size. Needs no SDL.
    int Width(int face, int pixelSize, std::string_view utf8);
    // Open font of a face at a pixel size, to draw with; nullptr when it cannot be opened.
    TTF_Font* Get(int face, int pixelSize);

private:
    void Discover(const std::vector<std::string>& folders);
    // A face file's bytes: mapped (each size is a font of its own, and reads from the file would
    // cost system calls for every table and glyph), or read whole when it cannot be mapped.
    struct Bytes {
        std::unique_ptr<MappedFile> mapped;
        std::string read;
        const void* data() const { return mapped ? mapped->data() : read.data(); }
        size_t size() const { return mapped ? mapped->size() : read.size(); }
    };
    // The face's bytes, got at its first use.
    const Bytes& BytesOf(int face);
    // Hands the faces of the chain up to this one to the measure, in order: their numbers there
    // are the chain's.
    void Measure(int face);
    TTF_Font* Open(int face, int pixelSize);
    struct Closer {
        void operator()(TTF_Font* f) const;
    };
    std::vector<Face> faces_;
    // By face, once got; outlives the fonts read from it.
    std::vector<std::optional<Bytes>> bytes_;
    // Declared after the bytes it reads, so it goes first.
    TextMeasure measure_;
    int measured_ = 0;  // faces handed to measure_
    std::map<std::pair<int, int>, std::unique_ptr<TTF_Font, Closer>> fonts_;
    std::unordered_map<char32_t, int> faceFor_;
};

}  // namespace eng
