/*
 * Loads SDL_ttf at run time and holds pointers to the functions texts need. Open loads the
 * library, binds its functions and only then starts SDL_ttf, so a returned object is ready to use;
 * Shared and Ttf give access to one instance opened from a fixed file name.
 */
#include "engine/render/TtfLibrary.h"

#include "engine/core/SdlLibrary.h"


namespace eng {

std::unique_ptr<TtfLibrary> TtfLibrary::Open(const std::string& file, std::string& error) {
    std::unique_ptr<TtfLibrary> ttf(new TtfLibrary);
    ttf->library_ = SharedLibrary::Open(file, error);
    if (!ttf->library_ || !ttf->BindAll(error)) return nullptr;
    ttf->started_ = ttf->init_() == 0;
    if (!ttf->started_) {
        error = std::string("SDL_ttf cannot start: ") + Sdl().GetError();
        return nullptr;
    }
    return ttf;
}

bool TtfLibrary::BindAll(std::string& error) {
    const SharedLibrary& lib = *library_;
    return lib.Bind(init_, "TTF_Init", error) && lib.Bind(quit_, "TTF_Quit", error) &&
           lib.Bind(OpenFontIndexRW, "TTF_OpenFontIndexRW", error) && lib.Bind(CloseFont, "TTF_CloseFont", error) &&
           lib.Bind(WasInit, "TTF_WasInit", error) && lib.Bind(SetFontScriptName, "TTF_SetFontScriptName", error) &&
           lib.Bind(RenderUTF8_Blended, "TTF_RenderUTF8_Blended", error) &&
           lib.Bind(FontAscent, "TTF_FontAscent", error) && lib.Bind(FontLineSkip, "TTF_FontLineSkip", error);
}

const TtfLibrary* TtfLibrary::Shared(std::string& error) {
    return OpenShared<TtfLibrary>("libSDL2_ttf-2.0.so.0", "texts are not drawn: ", error);
}

const TtfLibrary& Ttf() { return SharedOrStop<TtfLibrary>(); }

TtfLibrary::~TtfLibrary() {
    // Objects that failed in Open are destroyed here too: quit_ may then be null, and TTF_Quit
    // must only answer a successful TTF_Init.
    if (started_) quit_();
}

}  // namespace eng
