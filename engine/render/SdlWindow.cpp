#include "engine/render/SdlWindow.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace eng {

namespace {

// Whether the renderer draws through OpenGL on a driver that rasterises on the CPU (Mesa's
// llvmpipe or softpipe, as under Xvfb or without a GPU): SDL's own software renderer is then
// the faster of the two, since it draws straight into the window's framebuffer.
bool OnSoftwareGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string(info.name).rfind("opengl", 0) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    if (!name) return false;
    std::string driver(reinterpret_cast<const char*>(name));
    for (const char* cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "SwiftShader"}) {
        if (driver.find(cpu) != std::string::npos) return true;
    }
    return false;
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title, glm::ivec2 reference) {
    SDL_Rect usable{0, 0, reference.x, reference.y};
    SDL_GetDisplayUsableBounds(0, &usable);
    // Leave room for the title bar and panels.
    float fit = std::min(1.0f, std::min(usable.w / static_cast<float>(reference.x),
                                        usable.h * 0.92f / static_cast<float>(reference.y)));
    int w = std::max(1, static_cast<int>(reference.x * fit));
    int h = std::max(1, static_cast<int>(reference.y * fit));
    std::unique_ptr<SdlWindow> win(new SdlWindow());
    win->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                    SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
    if (!win->window_) {
        Log::Error(std::string("Window cannot be opened: ") + SDL_GetError());
        return nullptr;
    }
    // SDL's software renderer draws into the window's own framebuffer, not into the texture of a
    // second, GL renderer that would load a whole GL driver beside it (an environment setting wins).
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    win->renderer_ = SDL_CreateRenderer(win->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // A renderer named in the environment is kept.
    if (win->renderer_ && !SDL_GetHint(SDL_HINT_RENDER_DRIVER) && OnSoftwareGl(win->renderer_)) {
        Log::Info("OpenGL rasterises on the CPU here: drawing with SDL's software renderer");
        SDL_DestroyRenderer(win->renderer_);
        win->renderer_ = SDL_CreateRenderer(win->window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_PRESENTVSYNC);
    }
    if (!win->renderer_) {
        Log::Warning(std::string("No accelerated renderer (") + SDL_GetError() + "), using the software one");
        win->renderer_ = SDL_CreateRenderer(win->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!win->renderer_) {
        Log::Error(std::string("Renderer cannot be created: ") + SDL_GetError());
        return nullptr;
    }
    return win;
}

std::unique_ptr<SdlWindow> SdlWindow::Offscreen(glm::ivec2 size) {
    std::unique_ptr<SdlWindow> win(new SdlWindow());
    // No alpha channel: the screen is opaque, and blending into it takes the faster path.
    win->surface_ = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGB888);
    if (!win->surface_) {
        Log::Error(std::string("Offscreen surface cannot be created: ") + SDL_GetError());
        return nullptr;
    }
    win->renderer_ = SDL_CreateSoftwareRenderer(win->surface_);
    if (!win->renderer_) {
        Log::Error(std::string("Software renderer cannot be created: ") + SDL_GetError());
        return nullptr;
    }
    return win;
}

SdlWindow::~SdlWindow() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (surface_) SDL_FreeSurface(surface_);
}

glm::vec2 SdlWindow::PixelScale() const {
    if (!window_) return {1.0f, 1.0f};
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    if (ww <= 0 || wh <= 0) return {1.0f, 1.0f};
    return {pw / static_cast<float>(ww), ph / static_cast<float>(wh)};
}

}  // namespace eng
