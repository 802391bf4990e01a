/*
 * Times whole frames of a built factory, once drawn by the software renderer and once on a null
 * renderer, so that the gap between the two results is the cost of drawing. FactoryScene's
 * constructor does the set-up and plays the warm-up frames, and the timed loops then only call
 * Frame on its runtime. The scene resets the process-wide singletons at both ends of its life, so
 * only one may exist at a time.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "economy/FloorInfo.h"
#include "economy/scene/FactoryCtrl.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlPlatform.h"
#include "engine/render3d/Render3D.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UISystem.h"
#include "framework/camera/CameraCtrl.h"
#include "framework/core/Singleton.h"
#include "framework/pool/ObjectPool.h"
#include "framework/refdata/RefBoost.h"
#include "framework/refdata/RefDataMgr.h"
#include "framework/refdata/RefFloor.h"
#include "framework/refdata/RefMap.h"
#include "framework/refdata/RefProduceSpeed.h"
#include "framework/refdata/RefUnits.h"
#include "framework/refdata/RefWorld.h"
#include "framework/startup/BattleMgr.h"
#include "framework/startup/Launch.h"

namespace {

// The shipped tables and templates; the first factory with all ten floors built and
// producing, its labels on the overlay canvas, the camera at the bottom of the stack.
struct FactoryScene {
    explicit FactoryScene(std::shared_ptr<eng::Renderer> screen) {
        eng::Log::SetEcho(false);
        SingletonRegistry::ResetAll();
        runtime = std::make_unique<eng::Runtime>();
        eng::Resources::Of(*runtime).SetRoot(GAME_DATA_DIR);
        // Install takes over the screen pointer and hands back the renderer that the interface is
        // installed on below, so the 3D layer has to come before the UI.
        auto layered = eng::Render3D::Install(*runtime, std::move(screen));
        eng::Physics::Install(*runtime);
        eng::UISystem::Install(*runtime, layered, GAME_DATA_DIR);
        eng::TweenManager::Of(*runtime);
        auto& data = RefDataMgr::Instance();
        data.LoadGeneric<RefUnits>();
        data.LoadGeneric<RefWorld>();
        data.LoadGeneric<RefMap>();
        data.LoadGeneric<RefFloor>();
        data.LoadGeneric<RefProduceSpeed>();
        data.LoadGeneric<RefBoost>();
        // The tables are in place before the start steps, and the steps run in the order the list
        // gives.
        for (const auto& step : Launch::InitOrder()) step.init();
        BattleMgr::Instance().state = BattleState::Game;
        ObjectPool::Instance().Init();
        FactoryInfo* factory = FactoryMgr::Instance().GetInfo(FactoryMgr::Instance().CurFactoryID());
        for (FloorInfo* floor : factory->floorList) {
            floor->SetStartUnlockTime(0);
            // A floor already at level 1 or above is left as it is, so one built by the start
            // steps is not raised a second time.
            if (floor->Lv() < 1) floor->Upgrade(true, true, false);
        }
        FactoryMgr::Instance().FlushIncome();
        CameraCtrl::Instance().Init();
        FactoryCtrl::Instance().Init();
        // 600 frames of 1/60 s are ten seconds of game time, played here so that they stay out of
        // the measurement.
        for (int i = 0; i < 600; ++i) runtime->Frame(1.0 / 60);  // belts filled
    }
    // The runtime is ended by hand because members are destroyed only after this body, which would
    // put its teardown after the singletons' reset.
    ~FactoryScene() {
        runtime.reset();
        SingletonRegistry::ResetAll();
        eng::Log::SetEcho(true);
    }
    // Held by pointer so that the constructor can create it after the reset rather than before its
    // own body runs.
    std::unique_ptr<eng::Runtime> runtime;
};

void Fps(benchmark::State& state) {
    // A rate counter is divided by the measured time, so 300 iterations in 5 s show as 60.
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

// A whole frame of the built factory on the software renderer at 750x1334: production,
// physics, labels, the 3D pass and the overlay.
static void BM_SoftwareFactorySceneFrame(benchmark::State& state) {
    // The final 0 keeps a driver already set in the environment. The variable has to be set before
    // the platform is created, as SDL reads it when video starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    auto platform = eng::SdlPlatform::Create(true, {750, 1334});
    if (!platform) return state.SkipWithError("no software renderer");
    // Declared after the platform, so the scene is destroyed first.
    FactoryScene scene(platform->renderer());
    // With the variable set, one extra frame is drawn and saved to that path before timing starts.
    if (const char* shot = std::getenv("FACTORY_SCENE_SHOT")) {
        scene.runtime->Frame(1.0 / 60);
        platform->renderer()->Screenshot(shot);
    }
    for (auto _ : state) scene.runtime->Frame(1.0 / 60);
    // Read after the loop, so the count belongs to the last frame and is not an average.
    if (auto* pass = scene.runtime->Get<eng::Render3D>()) state.counters["triangles"] = pass->lastTriangleCount();
    Fps(state);
}
BENCHMARK(BM_SoftwareFactorySceneFrame)->Unit(benchmark::kMillisecond);

// The same frames with nothing drawn: what the scene's logic costs.
static void BM_FactorySceneLogicFrame(benchmark::State& state) {
    // The size matches the drawn benchmark's, which keeps the two comparable.
    FactoryScene scene(std::make_shared<eng::NullRenderer>(glm::ivec2(750, 1334)));
    for (auto _ : state) scene.runtime->Frame(1.0 / 60);
    Fps(state);
}
BENCHMARK(BM_FactorySceneLogicFrame)->Unit(benchmark::kMillisecond);
