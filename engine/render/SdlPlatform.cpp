/*
 * Starts SDL with a window, or sets up an offscreen renderer, and turns SDL's events into calls on
 * the input and the handlers. Create fixes the mode and PumpEvents follows it: headless it asks
 * the quit signals, windowed it drains SDL's queue through Handle.
 */
#include "engine/render/SdlPlatform.h"

#include "engine/core/Log.h"
#include "engine/core/SdlLibrary.h"
#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"

namespace eng {

std::unique_ptr<SdlPlatform> SdlPlatform::Create(bool headless, glm::ivec2 reference, const std::string& title) {
    std::unique_ptr<SdlPlatform> p(new SdlPlatform());
    p->headless_ = headless;
    if (headless) {
        p->quitSignals_ = std::make_unique<QuitSignals>();
        p->renderer_ = std::make_shared<SdlRenderer>(reference);
        return p;
    }
    std::string error;
    if (!SdlLibrary::Shared(error)) return nullptr;
    if (Sdl().Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("SDL cannot start: ") + Sdl().GetError());
        return nullptr;
    }
    // Set as soon as Init succeeds, so that when the window then fails to open, destroying p still
    // quits SDL.
    p->sdlStarted_ = true;
    // Makes Android's back button arrive as a key event, which Handle turns into PushBack, instead
    // of leaving the app.
    Sdl().SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    p->window_ = SdlWindow::Open(title, reference);
    if (!p->window_) return nullptr;
    p->renderer_ = std::make_shared<SdlRenderer>(p->window_->renderer(), false);
    return p;
}

// Release comes before the window goes, because dropping this pointer alone would leave another
// holder with a renderer into a closed window. SDL quits last, after the objects made from it.
SdlPlatform::~SdlPlatform() {
    if (renderer_) renderer_->Release();  // the runtime may still hold it
    renderer_.reset();
    window_.reset();
    if (sdlStarted_) Sdl().Quit();
}

// Scales window coordinates to output pixels and turns y to point up: with a scale of 2 and an
// output 1000 high, (10, 20) becomes (20, 960). Needs a window, so it is for windowed mode.
glm::vec2 SdlPlatform::ToScreen(int x, int y) const {
    glm::vec2 scale = window_->PixelScale();
    float height = static_cast<float>(renderer_->OutputSize().y);
    return {x * scale.x, height - y * scale.y};
}

void SdlPlatform::PumpEvents() {
    // Headless, the script gives the input; only SIGTERM/SIGINT come in, as a quit request.
    if (headless_) {
        if (quitSignals_->Raised() && onClose_) onClose_();
        return;
    }
    Runtime* runtime = Runtime::TryCurrent();
    // Without a runtime or an Input the queue is still drained: pointer and key events are
    // dropped, while close and focus events reach their handlers.
    Input* input = runtime ? runtime->Get<Input>() : nullptr;
    SDL_Event event;
    while (Sdl().PollEvent(&event)) Handle(event, input);
}

void SdlPlatform::Handle(const SDL_Event& event, Input* input) {
    switch (event.type) {
        case SDL_QUIT:
            if (onClose_) onClose_();
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && onFocus_) onFocus_(false);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && onFocus_) onFocus_(true);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (input && event.button.button == SDL_BUTTON_LEFT) {
                input->PushPointer(Input::PointerAction::Down, ToScreen(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (input && event.button.button == SDL_BUTTON_LEFT) {
                input->PushPointer(Input::PointerAction::Up, ToScreen(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if (input) input->PushPointer(Input::PointerAction::Move, ToScreen(event.motion.x, event.motion.y));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (!input) break;
            SDL_Keycode key = event.key.keysym.sym;
            bool down = event.type == SDL_KEYDOWN;
            // Key repeats are left out, so holding the key goes back once.
            if ((key == SDLK_ESCAPE || key == SDLK_AC_BACK) && down && !event.key.repeat) input->PushBack();
            // SDL's keycodes for letters are their lowercase ASCII codes, so the cast yields 'a'
            // to 'z'. Repeats are passed on here as further presses.
            if (key >= SDLK_a && key <= SDLK_z) input->PushKey(static_cast<char>(key), down);
            break;
        }
        default:
            break;
    }
}

}  // namespace eng
