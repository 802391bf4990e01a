#pragma once
#include <memory>
#include <string>

#include <SDL_ttf.h>

#include "engine/core/SharedLibrary.h"

namespace eng {

// The SDL_ttf functions texts are drawn with, from the library opened (and started) at the first
// text drawn: runs that draw nothing measure their texts without it, and never load it or SDL.
class TtfLibrary {
public:
    // nullptr, and the reason in error, when the library or one of its functions is missing, or
    // it cannot start.
    static std::unique_ptr<TtfLibrary> Open(const std::string& file, std::string& error);
    // The process's library, opened once, on first use; nullptr (with the reason in error, logged
    // once) when it cannot be.
    static const TtfLibrary* Shared(std::string& error);
    ~TtfLibrary();
    TtfLibrary(const TtfLibrary&) = delete;
    TtfLibrary& operator=(const TtfLibrary&) = delete;

    decltype(&TTF_OpenFontIndexRW) OpenFontIndexRW = nullptr;
    decltype(&TTF_CloseFont) CloseFont = nullptr;
    decltype(&TTF_WasInit) WasInit = nullptr;
    decltype(&TTF_SetFontScriptName) SetFontScriptName = nullptr;
    decltype(&TTF_RenderUTF8_Blended) RenderUTF8_Blended = nullptr;
    decltype(&TTF_FontAscent) FontAscent = nullptr;
    decltype(&TTF_FontLineSkip) FontLineSkip = nullptr;

private:
    TtfLibrary() = default;
    bool BindAll(std::string& error);

    std::unique_ptr<SharedLibrary> library_;
    decltype(&TTF_Init) init_ = nullptr;
    decltype(&TTF_Quit) quit_ = nullptr;
    bool started_ = false;
};

// SDL_ttf for code that runs only once a font was opened: the process stops, with the reason,
// if it cannot be.
const TtfLibrary& Ttf();

}  // namespace eng
