// Software-rendered frames at the 750x1334 reference size: SDL's bare clear-and-present
// against a full-screen window of 100 labels and 100 icons (layout, drawing, present).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/render/SdlPlatform.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace {

void BM_BareClearPresent(benchmark::State& state) {
    auto platform = eng::SdlPlatform::Create(true);
    eng::SdlRenderer& renderer = *platform->renderer();
    for (auto _ : state) {
        renderer.BeginFrame(eng::Color::Black());
        renderer.Present();
    }
    // A rate counter divides by the measured CPU time, as this benchmark does not ask for real
    // time: 300 iterations in 2 s of CPU time show as 150.
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BareClearPresent)->Unit(benchmark::kMillisecond);

// Gives each node its RectTransform at creation, which is why BuildWindow can use GetComponent's
// result directly.
eng::GameObject* Node(const char* name, eng::GameObject* parent, glm::vec2 size) {
    auto* o = eng::GameObject::Create(name, parent);
    o->AddComponent<eng::RectTransform>()->sizeDelta = size;
    return o;
}

// A full-screen window with a 4-column grid of 100 cells, each an icon and a label.
void BuildWindow(eng::GameObject* canvas, float iconAlpha) {
    auto* window = Node("Win_Bench", canvas, {0, 0});
    auto* rt = window->GetComponent<eng::RectTransform>();
    // With the anchors at opposite corners, the {0, 0} size given to Node adds nothing to the
    // canvas's own size, so the window fills it.
    rt->anchorMin = glm::vec2(0.0f);
    rt->anchorMax = glm::vec2(1.0f);
    window->AddComponent<eng::Image>()->color = eng::Color::Rgba8(40, 52, 80);
    auto* grid = window->AddComponent<eng::GridLayoutGroup>();
    // Four columns of 180, three gaps of 6 and side padding of 6 + 6 make exactly 750, the
    // reference width. The 100 cells make 25 rows, 25 * 120 + 24 * 12 = 3288 high, so most of them
    // lie beyond a 1334-high screen.
    grid->cellSize = {180, 120};
    grid->spacing = {6, 12};
    grid->padding = {6, 6, 20, 0};
    grid->constraint = eng::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 4;
    for (int i = 0; i < 100; ++i) {
        auto* cell = Node("cell", window, {180, 120});
        auto* iconNode = Node("icon", cell, {64, 64});
        iconNode->GetComponent<eng::RectTransform>()->SetAnchoredPosition({0, 24});
        auto* icon = iconNode->AddComponent<eng::Image>();
        // The loop ends at i = 99, so red runs from 90 to 189 and the cast to uint8_t cannot wrap.
        icon->color = eng::Color::Rgba8(static_cast<uint8_t>(90 + i), 160, 90).WithAlpha(iconAlpha);
        // Every third icon is Filled, 34 in all. Those with an even i (0, 6, 12 and so on) are
        // radial and the rest horizontal, 17 of each, so both fill paths are in the frame.
        icon->type = i % 3 == 0 ? eng::Image::Type::Filled : eng::Image::Type::Simple;
        icon->fillMethod = i % 2 == 0 ? eng::Image::FillMethod::Radial360 : eng::Image::FillMethod::Horizontal;
        icon->SetFillAmount(0.7f);
        auto* label = Node("label", cell, {170, 40});
        label->GetComponent<eng::RectTransform>()->SetAnchoredPosition({0, -30});
        auto* text = label->AddComponent<eng::Text>();
        text->fontSize = 24;
        text->alignment = eng::Anchor::MiddleCenter;
        // The floor number makes each label's string different, and the colour tag gives each one
        // two runs of text.
        text->SetText("Floor " + std::to_string(i + 1) + " <color=#11ca12>x2</color>");
    }
}

// Shared by both label benchmarks, which differ only in icon alpha. The platform is declared
// before the runtime and so outlives it; building the window and the first frame stay outside the
// timing.
void RunScreen(benchmark::State& state, float iconAlpha) {
    auto platform = eng::SdlPlatform::Create(true);
    eng::Runtime runtime;
    eng::UISystem::Install(runtime, platform->renderer(), "data");
    auto* canvas = eng::GameObject::Create("Normal");
    canvas->AddComponent<eng::Canvas>();
    canvas->AddComponent<eng::CanvasScaler>();
    BuildWindow(canvas, iconAlpha);
    runtime.Frame(1.0 / 60);  // the first frame rasterises the labels
    for (auto _ : state) runtime.Frame(1.0 / 60);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_HundredLabelScreen(benchmark::State& state) { RunScreen(state, 1.0f); }
BENCHMARK(BM_HundredLabelScreen)->Unit(benchmark::kMillisecond);

// The same with translucent icons, which the software renderer must blend.
void BM_HundredLabelScreenTranslucent(benchmark::State& state) { RunScreen(state, 0.9f); }
BENCHMARK(BM_HundredLabelScreenTranslucent)->Unit(benchmark::kMillisecond);

}  // namespace
