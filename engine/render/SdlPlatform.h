#pragma once
#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/QuitSignals.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SdlWindow.h"

namespace eng {

class Input;

// SDL for the game: SDL's start-up, the window or the headless offscreen surface, the renderer
// and the event pump.
//
//   auto platform = eng::SdlPlatform::Create(headless);   // nullptr (logged) on failure
//   platform->SetFocusHandler([&](bool f) { runtime.SetFocus(f); });
//   platform->SetCloseHandler([&] { quit = true; });
//   eng::UISystem::Install(runtime, platform->renderer());
//   while (!quit) { platform->PumpEvents(); runtime.Frame(dt); }
//
// Headless needs no display: it draws with SDL's software renderer into memory at the
// reference size, loading SDL at its first drawing, and PumpEvents reads only SIGTERM/SIGINT.
class SdlPlatform {
public:
    static std::unique_ptr<SdlPlatform> Create(bool headless, glm::ivec2 reference = {750, 1334},
                                               const std::string& title = "Game");
    ~SdlPlatform();
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    bool headless() const { return headless_; }
    std::shared_ptr<SdlRenderer> renderer() const { return renderer_; }
    // The window; windowed only.
    SdlWindow& window() const { return *window_; }

    void SetFocusHandler(std::function<void(bool)> handler) { onFocus_ = std::move(handler); }
    void SetCloseHandler(std::function<void()> handler) { onClose_ = std::move(handler); }

    // Reads the pending events: pointer and keys go to the current runtime's Input (when
    // installed), focus changes and the close request to the handlers.
    void PumpEvents();

private:
    SdlPlatform() = default;
    void Handle(const SDL_Event& event, Input* input);
    glm::vec2 ToScreen(int x, int y) const;

    bool headless_ = false;
    bool sdlStarted_ = false;
    std::unique_ptr<QuitSignals> quitSignals_;  // headless
    std::unique_ptr<SdlWindow> window_;
    std::shared_ptr<SdlRenderer> renderer_;
    std::function<void(bool)> onFocus_;
    std::function<void()> onClose_;
};

}  // namespace eng
