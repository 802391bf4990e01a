/*
 * Times whole frames of a fully stocked farm, drawn by the software renderer and again on a null
 * renderer, to separate the cost of drawing from that of logic. FarmScene installs the engine,
 * loads the tables, starts the managers, fills the farm through its data objects and only then
 * initialises the scene controllers and shows the farm. After a warm-up, the benchmarks do nothing
 * in their timed loops but advance its runtime. The managers are process-wide singletons, so
 * scenes must follow one another and never overlap.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "economy/CEOMgr.h"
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
#include "farm/FarmInfo.h"
#include "farm/FarmMgr.h"
#include "farm/scene/FarmCtrl.h"
#include "framework/bus/Send.h"
#include "framework/camera/CameraCtrl.h"
#include "framework/core/Singleton.h"
#include "framework/pool/ObjectPool.h"
#include "framework/refdata/RefBoost.h"
#include "framework/refdata/RefCEO.h"
#include "framework/refdata/RefCEOSkill.h"
#include "framework/refdata/RefDataMgr.h"
#include "framework/refdata/RefFarmAnimal.h"
#include "framework/refdata/RefFloor.h"
#include "framework/refdata/RefMap.h"
#include "framework/refdata/RefProduceSpeed.h"
#include "framework/refdata/RefUnits.h"
#include "framework/refdata/RefWorld.h"
#include "framework/startup/BattleMgr.h"
#include "framework/startup/Launch.h"

namespace {

// The shipped tables and templates; the farm on screen with its road and every pen built
// and full, every farm building hired and three workers walking between pens and sale point.
struct FarmScene {
    explicit FarmScene(std::shared_ptr<eng::Renderer> screen) {
        eng::Log::SetEcho(false);
        // Clears whatever an earlier benchmark in the same process left in the managers, before a
        // new runtime exists.
        SingletonRegistry::ResetAll();
        runtime = std::make_unique<eng::Runtime>();
        eng::Resources::Of(*runtime).SetRoot(GAME_DATA_DIR);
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
        data.LoadGeneric<RefCEOSkill>();
        data.LoadGeneric<RefCEO>();
        data.LoadGeneric<RefFarmAnimal>();
        for (const auto& step : Launch::InitOrder()) step.init();
        BattleMgr::Instance().state = BattleState::Game;
        ObjectPool::Instance().Init();
        FactoryInfo* factory = FactoryMgr::Instance().GetInfo(FactoryMgr::Instance().CurFactoryID());
        // Just the first floor gets an upgrade, so the factory's other floors stay as the start
        // steps left them.
        factory->GetFloorInfo(1)->Upgrade(true, true, false);
        // Placed between the start steps, which set up the managers it reaches into, and the
        // controllers' Init, so the controllers start on a farm that is already full.
        FillFarm();
        CameraCtrl::Instance().Init();
        FactoryCtrl::Instance().Init();
        FarmCtrl::Instance().Init();
        // Sent after all three controllers are initialised, so none of them is still unprepared
        // when the farm is shown.
        Send::SendMsg(SendType::ShowFarm, {true});
        // 1800 frames of 1/60 s are thirty seconds of game time, left out of the measurement.
        for (int i = 0; i < 1800; ++i) runtime->Frame(1.0 / 60);  // workers on their rounds
    }
    // Touches no member of the scene, only the managers' data, and needs farm 1 to exist because
    // the pointer is dereferenced at once.
    static void FillFarm() {
        FarmInfo& farm = *FarmMgr::Instance().GetFramInfo(1);
        // The road goes to level 9 and every other decoration to level 1, written straight into
        // the field without an upgrade call.
        for (auto& [type, decoration] : farm.decorationDic) decoration->Lv = type == FarmDecorationType::Road ? 9 : 1;
        for (FarmAnimalInfo* pen : farm.animalOrder) {
            pen->Upgrade(true);
            // The pen itself is upgraded once, then its animal count is raised until it reports
            // its maximum. A count already at the maximum skips the loop, and the loop relies on
            // each upgrade bringing that maximum nearer.
            auto* count = pen->GetUpgradeInfo(FarmAnimalUpgradeType::Count);
            while (!count->IsMax()) count->Upgrade(true);
        }
        // Worker and building levels are set outright, so running this again leaves them at 5 and
        // 3.
        for (auto& ai : farm.aiInfoList) ai->Lv = 5;
        for (auto& building : CEOMgr::Instance().infoList) building->SetLv(3);
    }
    ~FarmScene() {
        // Must come before the reset: left to the member's own destructor, the runtime would
        // outlive the managers' state.
        runtime.reset();
        SingletonRegistry::ResetAll();
        eng::Log::SetEcho(true);
    }
    std::unique_ptr<eng::Runtime> runtime;
};

void Fps(benchmark::State& state) {
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

// A whole farm frame on the software renderer at 750x1334: pens, workers, panels, the 3D pass.
static void BM_SoftwareFarmSceneFrame(benchmark::State& state) {
    // An SDL_VIDEODRIVER chosen by the caller wins, since the last argument forbids overwriting.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    auto platform = eng::SdlPlatform::Create(true, {750, 1334});
    // Leaves before any scene is built, so the benchmark is reported as an error instead of a
    // time.
    if (!platform) return state.SkipWithError("no software renderer");
    // The scene shares the platform's renderer and, being declared later, is torn down before the
    // platform.
    FarmScene scene(platform->renderer());
    // The picture is taken ahead of the timed loop, so neither the extra frame nor the file
    // writing counts.
    if (const char* shot = std::getenv("FARM_SCENE_SHOT")) {
        scene.runtime->Frame(1.0 / 60);
        platform->renderer()->Screenshot(shot);
    }
    for (auto _ : state) scene.runtime->Frame(1.0 / 60);
    // Skipped when the runtime has no 3D pass; otherwise it gives the triangles of the final frame
    // alone.
    if (auto* pass = scene.runtime->Get<eng::Render3D>()) state.counters["triangles"] = pass->lastTriangleCount();
    Fps(state);
}
BENCHMARK(BM_SoftwareFarmSceneFrame)->Unit(benchmark::kMillisecond);

// The same frames with nothing drawn: what the farm's logic costs.
static void BM_FarmSceneLogicFrame(benchmark::State& state) {
    FarmScene scene(std::make_shared<eng::NullRenderer>(glm::ivec2(750, 1334)));
    for (auto _ : state) scene.runtime->Frame(1.0 / 60);
    Fps(state);
}
BENCHMARK(BM_FarmSceneLogicFrame)->Unit(benchmark::kMillisecond);
