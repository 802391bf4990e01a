/*
 * Opens an SDL window sized to the desktop, turns its events into callbacks and paints it one flat
 * colour. Open hands back an object only when both the window and the renderer exist, so Present
 * uses the renderer unchecked, and the destructor releases whatever Open had acquired.
 */
#include "app/DesktopWindow.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace {
constexpr int kRefWidth = 750;
constexpr int kRefHeight = 1334;
}  // namespace

std::unique_ptr<DesktopWindow> DesktopWindow::Open(const std::string& title) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        eng::Log::Error(std::string("cannot start video: ") + SDL_GetError());
        return nullptr;
    }
    // Preset to the reference size, so a failed bounds query still leaves usable numbers for the
    // scale.
    SDL_Rect usable{0, 0, kRefWidth, kRefHeight};
    SDL_GetDisplayUsableBounds(0, &usable);
    // The tighter side decides, and 1.0 stops enlargement: a usable area of 1920x1080 gives min(1,
    // 2.43, 0.745), so a window of 558x993.
    double scale = std::min({1.0, usable.w * 0.95 / kRefWidth, usable.h * 0.92 / kRefHeight});
    int w = static_cast<int>(kRefWidth * scale), h = static_cast<int>(kRefHeight * scale);
    // From here the object owns the video subsystem, so an early return below lets the destructor
    // undo what was set up.
    std::unique_ptr<DesktopWindow> win(new DesktopWindow());
    win->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!win->window_) {
        eng::Log::Error(std::string("cannot open the window: ") + SDL_GetError());
        return nullptr;
    }
    win->renderer_ = SDL_CreateRenderer(win->window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!win->renderer_) win->renderer_ = SDL_CreateRenderer(win->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!win->renderer_) {
        eng::Log::Error(std::string("cannot create a renderer: ") + SDL_GetError());
        return nullptr;
    }
    SDL_RenderSetLogicalSize(win->renderer_, kRefWidth, kRefHeight);
    return win;
}

// The renderer draws into the window, so it goes first; both may be null after a partial Open.
DesktopWindow::~DesktopWindow() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Drains the whole queue without waiting. SDL can send both a window close and a quit for one
// click on the last window, so onClose must bear being called twice.
void DesktopWindow::PumpEvents(const Events& events) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
            if (events.onClose) events.onClose();
        } else if (e.type == SDL_WINDOWEVENT) {
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && events.onFocus) events.onFocus(false);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && events.onFocus) events.onFocus(true);
            if (e.window.event == SDL_WINDOWEVENT_CLOSE && events.onClose) events.onClose();
        }
    }
}

void DesktopWindow::Present() {
    SDL_SetRenderDrawColor(renderer_, 250, 236, 200, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderPresent(renderer_);
}
