#include "engine/render/SdlWindow.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SdlLibrary.h"
#include "engine/render/GlDriver.h"
#include "engine/render/RendererChoice.h"

namespace eng {

namespace {

// A window made for OpenGL cannot open where no GL library loads; it then opens without.
SDL_Window* CreateWindow(const std::string& title, int w, int h, bool gl) {
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
    SDL_Window* window = nullptr;
    constexpr int kCentred = SDL_WINDOWPOS_CENTERED;
    if (gl) window = Sdl().CreateWindow(title.c_str(), kCentred, kCentred, w, h, flags | SDL_WINDOW_OPENGL);
    if (!window) window = Sdl().CreateWindow(title.c_str(), kCentred, kCentred, w, h, flags);
    return window;
}

SDL_Renderer* CreateRenderer(SDL_Window* window, const RendererChoice& choice) {
    if (choice.software) {
        Log::Info("OpenGL would rasterise on the CPU here: drawing with SDL's software renderer");
        return Sdl().CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_PRESENTVSYNC);
    }
    // An environment setting wins.
    if (!choice.glShaders) Sdl().SetHintWithPriority(SDL_HINT_RENDER_OPENGL_SHADERS, "0", SDL_HINT_DEFAULT);
    SDL_Renderer* renderer = Sdl().CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!choice.glShaders) Sdl().ResetHint(SDL_HINT_RENDER_OPENGL_SHADERS);
    return renderer;
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title, glm::ivec2 reference) {
    SDL_Rect usable{0, 0, reference.x, reference.y};
    Sdl().GetDisplayUsableBounds(0, &usable);
    // Leave room for the title bar and panels.
    float fit = std::min(1.0f, std::min(usable.w / static_cast<float>(reference.x),
                                        usable.h * 0.92f / static_cast<float>(reference.y)));
    int w = std::max(1, static_cast<int>(reference.x * fit));
    int h = std::max(1, static_cast<int>(reference.y * fit));
    // Only a renderer that may be OpenGL loads the GL driver, and it is asked its name on a
    // short-lived context rather than through a whole renderer.
    const char* named = Sdl().GetHint(SDL_HINT_RENDER_DRIVER);
    bool gpu = GlDriver::GpuPresent();
    bool probe = RendererChoice::ProbesGl(named, gpu);
    std::unique_ptr<SdlWindow> win(new SdlWindow());
    win->window_ = CreateWindow(title, w, h, probe);
    if (!win->window_) {
        Log::Error(std::string("Window cannot be opened: ") + Sdl().GetError());
        return nullptr;
    }
    // SDL's software renderer draws into the window's own framebuffer, not into the texture of a
    // second, GL renderer that would load a whole GL driver beside it (an environment setting wins).
    Sdl().SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    bool glWindow = (Sdl().GetWindowFlags(win->window_) & SDL_WINDOW_OPENGL) != 0;
    std::string glRenderer = glWindow ? GlDriver::Probe(win->window_) : "";
    win->renderer_ = CreateRenderer(win->window_, RendererChoice::Make(named, gpu, glRenderer));
    if (!win->renderer_) {
        Log::Warning(std::string("No accelerated renderer (") + Sdl().GetError() + "), using the software one");
        win->renderer_ = Sdl().CreateRenderer(win->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!win->renderer_) {
        Log::Error(std::string("Renderer cannot be created: ") + Sdl().GetError());
        return nullptr;
    }
    return win;
}

std::unique_ptr<SdlWindow> SdlWindow::Offscreen(glm::ivec2 size) {
    std::unique_ptr<SdlWindow> win(new SdlWindow());
    // The pixels come zeroed from fresh pages, which the memory system maps only once they are
    // drawn to: a run that draws nothing never touches them.
    int pitch = size.x * 4;
    win->pixels_.reset(static_cast<uint32_t*>(std::calloc(static_cast<size_t>(pitch) * static_cast<size_t>(size.y), 1)));
    // No alpha channel: the screen is opaque, and blending into it takes the faster path.
    if (win->pixels_) {
        win->surface_ = Sdl().CreateRGBSurfaceWithFormatFrom(win->pixels_.get(), size.x, size.y, 32, pitch,
                                                           SDL_PIXELFORMAT_RGB888);
    }
    if (!win->surface_) {
        Log::Error(std::string("Offscreen surface cannot be created: ") + Sdl().GetError());
        return nullptr;
    }
    win->renderer_ = Sdl().CreateSoftwareRenderer(win->surface_);
    if (!win->renderer_) {
        Log::Error(std::string("Software renderer cannot be created: ") + Sdl().GetError());
        return nullptr;
    }
    return win;
}

SdlWindow::~SdlWindow() {
    if (renderer_) Sdl().DestroyRenderer(renderer_);
    if (window_) Sdl().DestroyWindow(window_);
    if (surface_) Sdl().FreeSurface(surface_);
}

glm::vec2 SdlWindow::PixelScale() const {
    if (!window_) return {1.0f, 1.0f};
    int ww = 0, wh = 0, pw = 0, ph = 0;
    Sdl().GetWindowSize(window_, &ww, &wh);
    Sdl().GetRendererOutputSize(renderer_, &pw, &ph);
    if (ww <= 0 || wh <= 0) return {1.0f, 1.0f};
    return {pw / static_cast<float>(ww), ph / static_cast<float>(wh)};
}

}  // namespace eng
