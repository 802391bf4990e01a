#pragma once
#include <memory>
#include <string>

#include <SDL.h>

#include "engine/core/SharedLibrary.h"

namespace eng {

// The SDL functions the engine calls, by name without the prefix.
#define ENG_SDL_FUNCTIONS(X)                                                                                      \
    X(Init) X(Quit) X(InitSubSystem) X(QuitSubSystem) X(GetError) X(SetHint) X(SetHintWithPriority) X(ResetHint) \
    X(GetHint) X(PollEvent) X(strcasecmp) X(realloc) X(RWFromConstMem)                                          \
    X(CreateWindow) X(DestroyWindow) X(GetWindowFlags) X(GetWindowSize) X(GetWindowSurface)                      \
    X(GetDisplayUsableBounds) X(GL_CreateContext) X(GL_DeleteContext) X(GL_GetCurrentContext)                    \
    X(GL_GetProcAddress) X(GL_MakeCurrent)                                                                       \
    X(CreateRenderer) X(CreateSoftwareRenderer) X(DestroyRenderer) X(GetRendererInfo) X(GetRendererOutputSize)   \
    X(GetRenderTarget) X(SetRenderTarget) X(SetRenderDrawBlendMode) X(SetRenderDrawColor) X(RenderClear)         \
    X(RenderCopyF) X(RenderFillRectF) X(RenderFlush) X(RenderGeometry) X(RenderGetClipRect) X(RenderGetScale)    \
    X(RenderGetViewport) X(RenderGetWindow) X(RenderIsClipEnabled) X(RenderPresent) X(RenderReadPixels)          \
    X(RenderSetClipRect)                                                                                         \
    X(CreateTexture) X(CreateTextureFromSurface) X(DestroyTexture) X(QueryTexture) X(LockTexture)                \
    X(UnlockTexture) X(UpdateTexture) X(SetTextureAlphaMod) X(SetTextureBlendMode) X(SetTextureColorMod)         \
    X(CreateRGBSurfaceWithFormat) X(CreateRGBSurfaceWithFormatFrom) X(ConvertSurfaceFormat) X(FreeSurface)       \
    X(FillRect) X(LockSurface) X(UnlockSurface) X(SetSurfaceBlendMode) X(UpperBlit) X(MapRGBA)                   \
    X(HasIntersectionF) X(IntersectRect)

// SDL itself, opened at run time by the runs that show or draw something: a headless run that
// draws nothing never loads it, nor the display, sound and input libraries under it.
class SdlLibrary {
public:
    // nullptr, and the reason in error, when the library or one of its functions is missing.
    static std::unique_ptr<SdlLibrary> Open(const std::string& file, std::string& error);
    // The process's library, opened once, on first use; nullptr (with the reason in error, logged
    // once) when it cannot be.
    static const SdlLibrary* Shared(std::string& error);

#define ENG_SDL_MEMBER(name) decltype(&SDL_##name) name = nullptr;
    ENG_SDL_FUNCTIONS(ENG_SDL_MEMBER)
#undef ENG_SDL_MEMBER

private:
    SdlLibrary() = default;
    bool BindAll(std::string& error);

    std::unique_ptr<SharedLibrary> library_;
};

// SDL for code that runs only once a window, renderer or surface was made (so SDL was opened):
// the process stops, with the reason, if it cannot be.
const SdlLibrary& Sdl();

}  // namespace eng
