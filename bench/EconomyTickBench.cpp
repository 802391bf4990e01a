#include <benchmark/benchmark.h>

#include <string>

#include "economy/AchievementMgr.h"
#include "economy/BoostMgr.h"
#include "economy/CEOMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/FactoryMgr.h"
#include "economy/FloorCardMgr.h"
#include "economy/ManagerCardMgr.h"
#include "economy/OfflineMgr.h"
#include "economy/UpgradeMgr.h"
#include "economy/WorldMgr.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "framework/core/Singleton.h"
#include "framework/startup/BattleMgr.h"
#include "framework/startup/Launch.h"
#include "EconomyTables.h"

namespace {

using bench::LoadEconomyTables;

// A full build: every floor of every factory at level 25, both boosts running, belts full.
struct FullBuild {
    FullBuild() {
        eng::Log::SetEcho(false);
        SingletonRegistry::ResetAll();
        LoadEconomyTables();
        bench::StartFullBuild();
        for (int i = 0; i < 600; ++i) Tick();
    }
    ~FullBuild() { SingletonRegistry::ResetAll(); }
    // A frame: the battle controller ticks the boosts and the factories.
    void Tick() { runtime.Frame(1.0 / 60); }
    eng::Runtime runtime;
};

void BM_EconomyTickFullBuild(benchmark::State& state) {
    FullBuild game;
    int inFlight = 0;
    for (FactoryInfo* f : FactoryMgr::Instance().factoryList) {
        for (FloorInfo* floor : f->floorList) inFlight += floor->ProductsInFlight();
    }
    for (auto _ : state) {
        BoostMgr::Instance().m_Update();
        FactoryMgr::Instance().m_Update();
    }
    state.counters["products_in_flight"] = inFlight;
}
BENCHMARK(BM_EconomyTickFullBuild)->Unit(benchmark::kMicrosecond);

// A whole frame around the tick: clocks, the scene's components, store commit.
void BM_EconomyFrameFullBuild(benchmark::State& state) {
    FullBuild game;
    for (auto _ : state) game.Tick();
}
BENCHMARK(BM_EconomyFrameFullBuild)->Unit(benchmark::kMicrosecond);

}  // namespace
