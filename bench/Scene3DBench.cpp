/*
 * Times a synthetic factory scene in stages, so that the cost of a frame can be split up: a bare
 * clear and present, triangle building with a renderer that draws nothing, the whole 3D pass, and
 * the pass with an interface on top. BuildFactory supplies the same scene to the last three, and
 * BuildHud adds the interface to the final one. Each of them creates its runtime and renderer
 * before building the scene, and keeps the building outside the timed loop.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlPlatform.h"
#include "engine/render3d/Camera.h"
#include "engine/render3d/DirectionalLight.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/render3d/Render3D.h"
#include "engine/render3d/TriangleList.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace {

// Position, scale and yaw are local, so they are relative to the parent when one is given and to
// the world otherwise. The model name also serves as the object's name.
eng::GameObject* Put(const char* model, glm::vec3 pos, glm::vec3 scale, eng::Color color, float yaw = 0,
                     eng::GameObject* parent = nullptr) {
    auto* o = eng::GameObject::Create(model, parent);
    o->transform().SetLocalPosition(pos);
    o->transform().SetLocalScale(scale);
    o->transform().SetLocalEulerAngles({0, yaw, 0});
    o->AddComponent<eng::MeshRenderer>(model, color);
    return o;
}

// Ten floors stacked along z, each with its conveyor, animal and four products; a lower
// belt and the delivery car in front; the camera above, looking down the stack.
void BuildFactory() {
    // Both tables are indexed by i % 4, so their entries must stay paired: floor 5 gets the Cow
    // and its MilkBottle, while Chicken and Duck both go with Egg.
    const char* animals[] = {"Chicken", "Cow", "Sheep", "Duck"};
    const char* products[] = {"Egg", "MilkBottle", "WoolBall", "Egg"};
    for (int i = 0; i < 10; ++i) {
        // Floors are 2.4 apart, with an extra 2.25 from the sixth on: floor 4 stands at z = 9.6
        // and floor 5 at 14.25, not 12.
        auto* floor = Put("Floor", {0, 0, 2.4f * i + (i >= 5 ? 2.25f : 0)}, glm::vec3(1), eng::Color::White());
        // The scale stretches the belt along its own z, and the 90 degree yaw then turns that
        // length across the floor, along x. The products below sit along it at x = -0.6, 0.1, 0.8
        // and 1.5.
        Put("Conveyor", {0.4f, 0, 0.1f}, {1, 1, 3}, eng::Color::White(), 90, floor);
        Put(animals[i % 4], {-1.4f, 0, 0.2f}, glm::vec3(0.8f), eng::Color::White(), 90, floor);
        for (int k = 0; k < 4; ++k) {
            Put(products[i % 4], {-0.6f + 0.7f * k, 0.15f, 0.1f}, glm::vec3(1), eng::Color::White(), 0, floor);
        }
    }
    Put("Conveyor", {2.3f, -0.2f, 12}, {1.2f, 1, 30}, eng::Color::White());
    Put("Car", {3.2f, -0.2f, -2.5f}, glm::vec3(1), eng::Color::White(), 90);
    for (int k = 0; k < 3; ++k) Put("Crate", {2.3f, 0, -1.2f + 0.6f * k}, glm::vec3(1), eng::Color::White());

    auto* cam = eng::GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    // From 8.5 up and pitched 48 degrees, the centre of view meets the ground about 8.5 / tan(48)
    // = 7.65 ahead, at z = 1.15, near the first floor.
    cam->transform().SetPosition({0, 8.5f, -6.5f});
    cam->transform().SetEulerAngles({48, 0, 0});
    auto* camera = cam->AddComponent<eng::Camera>();
    camera->fieldOfView = 40;
    camera->backgroundColor = eng::Color::Rgba8(150, 200, 235);
    auto* light = eng::GameObject::Create("Directional Light");
    light->transform().SetEulerAngles({50, -30, 0});
    light->AddComponent<eng::DirectionalLight>();
}

// A node carries either a Text or an Image, chosen by whether the text is empty, so a labelled
// button takes two nodes at the same place. The text must not be null, as its first character is
// read; the font size applies to text nodes alone.
eng::GameObject* Node(eng::GameObject* parent, glm::vec2 size, glm::vec2 pos, eng::Color color, const char* text = "") {
    auto* object = eng::GameObject::Create("node", parent);
    auto* rt = object->AddComponent<eng::RectTransform>();
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(pos);
    if (*text) {
        auto* t = object->AddComponent<eng::Text>();
        t->SetText(text);
        t->fontSize = 30;
        t->color = color;
    } else {
        object->AddComponent<eng::Image>()->color = color;
    }
    return object;
}

// A main-screen-like interface: a top bar with two counters, a collect button and a row of buttons.
void BuildHud() {
    auto* canvas = eng::GameObject::Create("MainWindow");
    canvas->AddComponent<eng::Canvas>();
    canvas->AddComponent<eng::CanvasScaler>();
    // The bar's top edge is at 612 + 110 / 2 = 667, half of the 1334 screen height.
    Node(canvas, {750, 110}, {0, 612}, eng::Color::Rgba8(40, 60, 90, 220));
    Node(canvas, {220, 60}, {-220, 612}, eng::Color::Rgba8(20, 30, 45));
    Node(canvas, {200, 50}, {-210, 612}, eng::Color::White(), "1.25M");
    Node(canvas, {220, 60}, {180, 612}, eng::Color::Rgba8(20, 30, 45));
    Node(canvas, {200, 50}, {190, 612}, eng::Color::White(), "340");
    Node(canvas, {300, 110}, {0, -450}, eng::Color::Rgba8(60, 180, 80));
    Node(canvas, {260, 60}, {0, -450}, eng::Color::White(), "Collect");
    // Centres run from -300 to 300 in steps of 150, leaving 30 between buttons; the outer edges at
    // -360 and 360 stay within half the 750 width.
    for (int i = 0; i < 5; ++i) Node(canvas, {120, 120}, {-300 + 150 * i, -600}, eng::Color::Rgba8(240, 170, 40));
}

// Silences the log for as long as it lives and holds the offscreen platform, which is null when
// none could be created, so each user checks it first. The destructor turns the echo back on even
// when a benchmark returns early. Declared ahead of the runtime, it is also destroyed after it.
struct Headless {
    Headless() {
        eng::Log::SetEcho(false);
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        platform = eng::SdlPlatform::Create(true, {750, 1334});
    }
    ~Headless() { eng::Log::SetEcho(true); }
    std::unique_ptr<eng::SdlPlatform> platform;
};

// Call it after the timed loop, when the iteration count is final.
void Fps(benchmark::State& state) {
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

// The floor of what a frame costs: clear and present on the software renderer.
static void BM_SoftwareClearAndPresent(benchmark::State& state) {
    Headless sdl;
    if (!sdl.platform) return state.SkipWithError("no software renderer");
    auto renderer = sdl.platform->renderer();
    for (auto _ : state) {
        renderer->BeginFrame(eng::Color::Black());
        renderer->Present();
    }
    Fps(state);
}
BENCHMARK(BM_SoftwareClearAndPresent)->Unit(benchmark::kMillisecond);

// The factory scene through the 3D pass at 750x1334 on the software renderer.
static void BM_SoftwareFactoryScene(benchmark::State& state) {
    Headless sdl;
    if (!sdl.platform) return state.SkipWithError("no software renderer");
    eng::Runtime runtime;
    auto* pass = runtime.Set(std::make_shared<eng::Render3D>(sdl.platform->renderer()));
    runtime.Set<eng::Renderer>(sdl.platform->renderer());
    BuildFactory();
    // When the variable is set, its value is the path for a picture of the scene. One frame is
    // rendered for it here, ahead of the timed loop.
    if (const char* shot = std::getenv("SCENE3D_SHOT")) {
        pass->RenderFrame(eng::Color::Black());
        sdl.platform->renderer()->Screenshot(shot);
    }
    for (auto _ : state) pass->RenderFrame(eng::Color::Black());
    state.counters["triangles"] = pass->lastTriangleCount();
    Fps(state);
}
BENCHMARK(BM_SoftwareFactoryScene)->Unit(benchmark::kMillisecond);

// The same scene's transform, light, clip and sort alone, drawing nothing.
static void BM_FactorySceneTriangles(benchmark::State& state) {
    eng::Log::SetEcho(false);
    eng::Runtime runtime;
    // The null renderer reports the same 750x1334 size as the drawn benchmark, which keeps the two
    // triangle counts comparable.
    auto null = std::make_shared<eng::NullRenderer>(glm::ivec2(750, 1334));
    auto* pass = runtime.Set(std::make_shared<eng::Render3D>(null));
    runtime.Set<eng::Renderer>(null);
    BuildFactory();
    eng::Camera* camera = eng::Camera::Main();
    // List and vertices live outside the loop so that their storage can be reused from frame to
    // frame, and DoNotOptimize keeps the compiler from dropping the unused result.
    eng::TriangleList list;
    std::vector<eng::Vertex> vertices;
    for (auto _ : state) {
        pass->BuildFrame(*camera, list);
        list.Build(vertices);
        benchmark::DoNotOptimize(vertices.data());
    }
    state.counters["triangles"] = list.triangleCount();
    eng::Log::SetEcho(true);
}
BENCHMARK(BM_FactorySceneTriangles)->Unit(benchmark::kMillisecond);

// A component figure with no aim of its own (BM_SoftwareFactorySceneWithHud is the game's):
// a synthetic scene under a few rectangles and texts, through the runtime's frame (UI layout
// and drawing over the 3D pass) on the software renderer.
static void BM_SyntheticSceneWithHud(benchmark::State& state) {
    Headless sdl;
    if (!sdl.platform) return state.SkipWithError("no software renderer");
    eng::Runtime runtime;
    // The UI is installed on the renderer that Install returns, not on the platform's own, and the
    // screenshot is taken from that one too.
    auto screen = eng::Render3D::Install(runtime, sdl.platform->renderer());
    eng::UISystem::Install(runtime, screen, "/nonexistent-data");
    BuildFactory();
    BuildHud();
    runtime.Frame(1.0 / 60);
    // The shot is taken after a first full frame, so there is something to save; another untimed
    // frame follows it before the timing starts.
    if (const char* shot = std::getenv("SCENE3D_HUD_SHOT")) {
        screen->Screenshot(shot);
        runtime.Frame(1.0 / 60);
    }
    for (auto _ : state) runtime.Frame(1.0 / 60);
    Fps(state);
}
BENCHMARK(BM_SyntheticSceneWithHud)->Unit(benchmark::kMillisecond);
