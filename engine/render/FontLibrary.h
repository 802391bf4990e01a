#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL_ttf.h>

#include "engine/core/MappedFile.h"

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
    // Open font of a face at a pixel size, nullptr when it cannot be opened.
    TTF_Font* Get(int face, int pixelSize);

private:
    void Discover(const std::vector<std::string>& folders);
    // Opens a face at a size from its file's bytes, mapped at the face's first open: each size is
    // a font of its own, and one read from the file costs system calls for every table and glyph
    // it reads. From the file itself when it could not be mapped.
    TTF_Font* Open(int face, int pixelSize);
    struct Closer {
        void operator()(TTF_Font* f) const {
            if (TTF_WasInit()) TTF_CloseFont(f);  // after TTF_Quit the fonts are gone already
        }
    };
    std::vector<Face> faces_;
    // By face, once its mapping was tried (null when it failed); outlives the fonts read from it.
    std::vector<std::optional<std::unique_ptr<MappedFile>>> bytes_;
    std::map<std::pair<int, int>, std::unique_ptr<TTF_Font, Closer>> fonts_;
    std::unordered_map<char32_t, int> faceFor_;
};

}  // namespace eng
