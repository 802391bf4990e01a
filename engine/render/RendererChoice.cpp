/*
 * Decides between SDL's software renderer and SDL's own choice from a named renderer, a GPU and
 * the GL driver's name.
 */
#include "engine/render/RendererChoice.h"

#include <SDL.h>

#include "engine/core/SdlLibrary.h"
#include "engine/render/GlDriver.h"

namespace eng {

bool RendererChoice::ProbesGl(const char* named, bool gpuPresent) {
    return named ? Sdl().strcasecmp(named, "opengl") == 0 : gpuPresent;
}

RendererChoice RendererChoice::Make(const char* named, bool gpuPresent, std::string_view glRenderer) {
    // An empty name matches no CPU driver, so a GL that was not probed counts as hardware.
    bool cpuGl = GlDriver::RasterisesOnCpu(glRenderer);
    RendererChoice choice;
    if (named) {
        choice.glShaders = !cpuGl;
    } else {
        choice.software = !gpuPresent || cpuGl;
    }
    return choice;
}

}  // namespace eng
