#pragma once
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include <SDL.h>
#include <glm/glm.hpp>

namespace eng {

// An SDL window with its renderer, or, offscreen, a software renderer drawing into a
// memory surface (no display needed). Both are released with the object.
class SdlWindow {
public:
    // A portrait window of the reference aspect, as large as fits the desktop. Needs SDL video.
    static std::unique_ptr<SdlWindow> Open(const std::string& title, glm::ivec2 reference);
    // A software renderer on a surface of the given size.
    static std::unique_ptr<SdlWindow> Offscreen(glm::ivec2 size);

    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    bool offscreen() const { return surface_ != nullptr; }
    // The offscreen renderer's surface; nullptr for a window.
    SDL_Surface* surface() const { return surface_; }
    // Window coordinates to output pixels (they differ on high-density screens).
    glm::vec2 PixelScale() const;

private:
    SdlWindow() = default;
    struct Free {
        void operator()(uint32_t* pixels) const { std::free(pixels); }
    };
    SDL_Window* window_ = nullptr;
    std::unique_ptr<uint32_t[], Free> pixels_;  // the offscreen surface's, freed after it
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace eng
