#pragma once
#include <functional>
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

// The desktop window: portrait, the 750x1334 reference scaled to fit the screen.
class DesktopWindow {
public:
    struct Events {
        std::function<void(bool focused)> onFocus;
        std::function<void()> onClose;
    };

    // nullptr with an error line when no window can be opened.
    static std::unique_ptr<DesktopWindow> Open(const std::string& title);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    void PumpEvents(const Events& events);
    void Present();

private:
    DesktopWindow() = default;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};
