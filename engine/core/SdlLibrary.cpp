/*
 * Opens SDL at run time and fills a table of its function pointers, all or nothing, with one
 * shared copy per process.
 */
#include "engine/core/SdlLibrary.h"

namespace eng {

std::unique_ptr<SdlLibrary> SdlLibrary::Open(const std::string& file, std::string& error) {
    std::unique_ptr<SdlLibrary> sdl(new SdlLibrary);
    sdl->library_ = SharedLibrary::Open(file, error);
    if (!sdl->library_ || !sdl->BindAll(error)) return nullptr;
    return sdl;
}

bool SdlLibrary::BindAll(std::string& error) {
#define ENG_SDL_BIND(name) library_->Bind(name, "SDL_" #name, error) &&
    // Expands to a chain of && ending in true, so binding stops at the first missing function.
    return ENG_SDL_FUNCTIONS(ENG_SDL_BIND) true;
#undef ENG_SDL_BIND
}

const SdlLibrary* SdlLibrary::Shared(std::string& error) {
    return OpenShared<SdlLibrary>("libSDL2-2.0.so.0", "SDL cannot be loaded: ", error);
}

const SdlLibrary& Sdl() { return SharedOrStop<SdlLibrary>(); }

}  // namespace eng
