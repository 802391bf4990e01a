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

std::string Table(const std::string& columns, const std::string& rows) { return "desc\n" + columns + "\n" + rows; }

// Two worlds of four factories, ten floors each.
void LoadTables() {
    auto& data = RefDataMgr::Instance();
    data.LoadTableText<RefUnits>(Table("UnitsID\tPart", "0\tK\n1\tM\n2\tB\n"));
    data.LoadTableText<RefWorld>(Table("Index\tMapName\tStartFactory\tEndFactory\tPortalName\tIconStr",
                                       "100\tA\t1\t4\tP\ti\n101\tB\t5\t8\tP\ti\n"));
    std::string maps, floors, speeds;
    for (int f = 1; f <= 8; ++f) {
        maps += std::to_string(f) + "\tm\tFalse\tChicken\t32\n";
        for (int i = 1; i <= 10; ++i) {
            int id = (f - 1) * 10 + i;
            floors += std::to_string(id) + "\t" + std::to_string(f) + "\t1\t0\t" + std::to_string(i) + "\t" +
                      std::to_string(id) + "\n";
        }
    }
    for (int lv = 1; lv <= 25; ++lv) speeds += std::to_string(lv) + "\t" + std::to_string(0.5 + 0.1 * lv) + "\n";
    data.LoadTableText<RefMap>(Table("Index\tMapName\tShowZoo\tAnimalType\tAnimalTypeCount", maps));
    data.LoadTableText<RefFloor>(Table("FloorID\tFactory\tGrindRate\tUnlockTime\tProductID\tNumFloor", floors));
    data.LoadTableText<RefProduceSpeed>(Table("Lv\tSpeed", speeds));
    data.LoadTableText<RefBoost>(Table("Index\tBoostType\tMultiple\tTime\tIconStr", "1\tBoost_x2\t2\t100000000\tb\n"));
}

// A full build: every floor of every factory at level 25, both boosts running, belts full.
struct FullBuild {
    FullBuild() {
        eng::Log::SetEcho(false);
        SingletonRegistry::ResetAll();
        LoadTables();
        for (const auto& step : Launch::InitOrder()) step.init();
        BattleMgr::Instance().state = BattleState::Game;
        for (WorldInfo* w : WorldMgr::Instance().GetWorldList()) w->SetWorldUnlock(true);
        FactoryMgr::Instance().CheckSecondIncome();
        for (FactoryInfo* f : FactoryMgr::Instance().factoryList) f->MaxCurFactory();
        BoostMgr::Instance().AddBoost(1, true, true);
        Send::SendMsg(SendType::OpenBoost, {1e9});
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
