/*
 * Measures a complete interface frame drawn by SDL's software renderer without a visible window,
 * next to the cost of a bare clear and present. The first benchmark creates the platform, installs
 * the UI system on a runtime, builds a window of icons and labels, and times Runtime::Frame. The
 * second uses the same kind of platform but calls the renderer directly. Subtracting its time from
 * the first gives an estimate of what the interface itself costs.
 */
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/render/SdlPlatform.h"
#include "engine/render/SpriteStore.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "framework/core/Singleton.h"

namespace {

// A full-screen window: a panel with 50 icons and 50 labels in a grid, at 750x1334.
void BuildWindow(eng::SpriteStore& sprites) {
    auto* canvas = eng::GameObject::Create("Canvas");
    canvas->AddComponent<eng::Canvas>();
    canvas->AddComponent<eng::CanvasScaler>();
    // Creates a child with a RectTransform and returns the object, so that callers can add the
    // graphic they need.
    auto node = [](const std::string& name, eng::GameObject* parent, glm::vec2 size, glm::vec2 pos) {
        auto* o = eng::GameObject::Create(name, parent);
        auto* rt = o->AddComponent<eng::RectTransform>();
        rt->sizeDelta = size;
        rt->SetAnchoredPosition(pos);
        return o;
    };
    auto* panel = node("Panel", canvas, {720, 1300}, {0, 0});
    auto* bg = panel->AddComponent<eng::Image>();
    bg->SetSprite(sprites.LoadOrPlaceholder("Atlas/UI/panel"));
    bg->type = eng::Image::Type::Sliced;
    const char* icons[] = {"Atlas/UI/coin_02", "Atlas/UI/diamond_11", "Atlas/UI/animal_chicken", "Atlas/UI/product_egg"};
    for (int i = 0; i < 50; ++i) {
        // Five columns 135 apart and ten rows 120 apart. For i = 7 the column is 2 and the row is
        // 1, so pos is (0, 440); the icon sits at y 460 and its label at y 410.
        glm::vec2 pos{-270.0f + (i % 5) * 135.0f, 560.0f - (i / 5) * 120.0f};
        node("Icon" + std::to_string(i), panel, {64, 64}, pos + glm::vec2(0, 20))
            ->AddComponent<eng::Image>()
            ->SetSprite(sprites.LoadOrPlaceholder(icons[i % 4]));
        auto* text = node("Label" + std::to_string(i), panel, {130, 30}, pos - glm::vec2(0, 30))->AddComponent<eng::Text>();
        text->SetText("Floor " + std::to_string(i + 1));
        text->fontSize = 22;
        text->alignment = eng::Anchor::MiddleCenter;
    }
}

}  // namespace

// The interface drawn with SDL's software renderer offscreen, one frame per iteration.
static void BM_SoftwareWindowFrame(benchmark::State& state) {
    eng::Log::SetEcho(false);
    // The last argument 0 leaves a value already set in the environment in place, so another video
    // driver can be chosen from outside.
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
    SingletonRegistry::ResetAll();
    {
        // The inner scope destroys the runtime and then the platform before the singletons are
        // reset below.
        auto platform = eng::SdlPlatform::Create(true);
        if (!platform) {
            state.SkipWithError("no offscreen renderer");
            return;
        }
        eng::Runtime runtime;
        auto* ui = eng::UISystem::Install(runtime, platform->renderer(), GAME_DATA_DIR);
        BuildWindow(ui->sprites());
        // One untimed frame takes the work done only on first drawing out of the measurement.
        runtime.Frame(1.0 / 60);
        for (auto _ : state) runtime.Frame(1.0 / 60);
        // kIsRate divides the iteration count by the measured time, which gives frames per second.
        state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
        state.counters["graphics"] = ui->drawnGraphicCount();
    }
    SingletonRegistry::ResetAll();
    eng::Log::SetEcho(true);
}
BENCHMARK(BM_SoftwareWindowFrame)->Unit(benchmark::kMillisecond);

// SDL's bare clear and present at the same size, the reference for the frame above.
static void BM_SoftwareClearPresent(benchmark::State& state) {
    eng::Log::SetEcho(false);
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
    auto platform = eng::SdlPlatform::Create(true);
    if (!platform) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    auto renderer = platform->renderer();
    for (auto _ : state) {
        renderer->BeginFrame(eng::Color::Black());
        renderer->Present();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    eng::Log::SetEcho(true);
}
BENCHMARK(BM_SoftwareClearPresent)->Unit(benchmark::kMillisecond);
