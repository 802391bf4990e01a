#pragma once
#include <string_view>

namespace eng {

// How a window draws, decided before its renderer is made. Where OpenGL would rasterise on the
// CPU, SDL's software renderer draws straight into the window's framebuffer and is the faster
// of the two; a renderer named in the environment (SDL_RENDER_DRIVER) is kept, and SDL's GL
// renderer on a CPU driver keeps to its fixed-function path, which draws the same pixels
// without compiling and holding its GLSL programs.
//
//   bool probe = RendererChoice::ProbesGl(named, gpu);     // then GlDriver::Probe on a GL window
//   RendererChoice choice = RendererChoice::Make(named, gpu, probe ? glRenderer : "");
struct RendererChoice {
    // Whether the choice needs the GL driver's name: SDL's own choice on a machine with a GPU,
    // or OpenGL named.
    static bool ProbesGl(const char* named, bool gpuPresent);
    // named: the environment's renderer or nullptr; glRenderer: the probed GL_RENDERER, or empty.
    static RendererChoice Make(const char* named, bool gpuPresent, std::string_view glRenderer);

    bool software = false;  // SDL's software renderer; otherwise SDL's choice (the named one first)
    bool glShaders = true;  // SDL's GL renderer uses its GLSL programs
};

}  // namespace eng
