#include "engine/render/SdlPlatform.h"

#include <SDL_ttf.h>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"

namespace eng {

std::unique_ptr<SdlPlatform> SdlPlatform::Create(bool headless, glm::ivec2 reference, const std::string& title) {
    std::unique_ptr<SdlPlatform> p(new SdlPlatform());
    p->headless_ = headless;
    // Headless, the events alone: SDL turns SIGTERM/SIGINT into its quit request.
    Uint32 systems = headless ? SDL_INIT_EVENTS : SDL_INIT_VIDEO | SDL_INIT_EVENTS;
    if (SDL_Init(systems) != 0) {
        Log::Error(std::string("SDL cannot start: ") + SDL_GetError());
        return nullptr;
    }
    p->sdlStarted_ = true;
    if (TTF_Init() != 0) {
        Log::Error(std::string("SDL_ttf cannot start: ") + TTF_GetError());
    } else {
        p->ttfStarted_ = true;
    }
    if (!headless) SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    p->window_ = headless ? SdlWindow::Offscreen(reference) : SdlWindow::Open(title, reference);
    if (!p->window_) return nullptr;
    p->renderer_ = std::make_shared<SdlRenderer>(p->window_->renderer(), headless, p->window_->surface());
    return p;
}

SdlPlatform::~SdlPlatform() {
    if (renderer_) renderer_->Release();  // the runtime may still hold it
    renderer_.reset();
    window_.reset();
    if (ttfStarted_) TTF_Quit();
    if (sdlStarted_) SDL_Quit();
}

glm::vec2 SdlPlatform::ToScreen(int x, int y) const {
    glm::vec2 scale = window_->PixelScale();
    float height = static_cast<float>(renderer_->OutputSize().y);
    return {x * scale.x, height - y * scale.y};
}

void SdlPlatform::PumpEvents() {
    // Headless, the script gives the input; only the quit request SDL makes of SIGTERM/SIGINT comes in.
    Runtime* runtime = headless_ ? nullptr : Runtime::TryCurrent();
    Input* input = runtime ? runtime->Get<Input>() : nullptr;
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event, input);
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
            if ((key == SDLK_ESCAPE || key == SDLK_AC_BACK) && down && !event.key.repeat) input->PushBack();
            if (key >= SDLK_a && key <= SDLK_z) input->PushKey(static_cast<char>(key), down);
            break;
        }
        default:
            break;
    }
}

}  // namespace eng
