#pragma once
#include <memory>
#include <string>

#include <SDL_image.h>

#include "engine/core/SharedLibrary.h"

namespace eng {

// The SDL_image functions the renderers read and write PNGs with, from the library opened at the
// first image read or written: runs that draw nothing never load it and the codecs under it.
class ImageLibrary {
public:
    // nullptr, and the reason in error, when the library, one of its functions or its PNG reader
    // is missing.
    static std::unique_ptr<ImageLibrary> Open(const std::string& file, std::string& error);
    // The process's library, opened once, on first use; nullptr (with the reason in error, logged
    // once) when it cannot be.
    static const ImageLibrary* Shared(std::string& error);
    ~ImageLibrary();
    ImageLibrary(const ImageLibrary&) = delete;
    ImageLibrary& operator=(const ImageLibrary&) = delete;

    decltype(&IMG_Load) Load = nullptr;
    decltype(&IMG_SavePNG) SavePNG = nullptr;

private:
    ImageLibrary() = default;

    std::unique_ptr<SharedLibrary> library_;
    decltype(&IMG_Init) init_ = nullptr;
    decltype(&IMG_Quit) quit_ = nullptr;
    bool started_ = false;
};

}  // namespace eng
