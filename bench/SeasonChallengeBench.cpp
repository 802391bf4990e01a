/*
 * Times one frame of a fully built game, with the season's challenges either absent or counting.
 * HeavyProduction prepares the game: it resets the singletons, loads the tables, starts the build,
 * initialises the season if asked and runs warm-up frames. The benchmark then sums the challenge
 * counters before and after the timed loop, so the reported counts per frame show how much
 * counting the measured time includes.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "economy/BoostMgr.h"
#include "economy/FactoryMgr.h"
#include "economy/WorldMgr.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "framework/bus/Send.h"
#include "framework/core/Singleton.h"
#include "framework/refdata/RefDataMgr.h"
#include "framework/refdata/RefSeasonChallenge.h"
#include "framework/refdata/RefSeasonReward.h"
#include "framework/startup/BattleMgr.h"
#include "framework/startup/Launch.h"
#include "live/season/SeasonMgr.h"
#include "platform/iap/IAPManager.h"
#include "EconomyTables.h"

namespace {

using bench::Table;

void LoadTables() {
    bench::LoadEconomyTables();
    auto& data = RefDataMgr::Instance();
    // Seven product challenges, one per slot, that never complete.
    std::string rows;
    const char* types[] = {"Daily", "Daily", "Daily", "Daily", "Season", "Season", "Weekly"};
    // The index starts at 1 while the type is picked from 0: i = 4 gives index 5 with type
    // "Season".
    for (int i = 0; i < 7; ++i)
        rows += std::to_string(i + 1) + "\t" + types[i] + "\tGetProduct\tMake\t1000000000\t3\n";
    data.LoadTableText<RefSeasonChallenge>(
        Table("Index\tChallengeType\tChallengeTarget\tDesc\tTargetCount\tRewardValue", rows));
    data.LoadTableText<RefSeasonReward>(
        Table("Index\tTargetLv\tReward\tRewardValue\tExtraReward\tExtraRewardValue", "1\t1\tCoin\t60\tDiamond\t20\n"));
}

// Every floor of every factory at level 25 with both boosts running; the season on or off.
struct HeavyProduction {
    explicit HeavyProduction(bool season) {
        eng::Log::SetEcho(false);
        SingletonRegistry::ResetAll();
        IAPManager::iapType = IAPType::None;
        LoadTables();
        bench::StartFullBuild();
        if (season) {
            IAPManager::iapType = IAPType::Video;
            SeasonMgr::Instance().Init();
        }
        // 600 frames of 1/60 s advance the game by ten seconds, which keeps start-up work out of
        // the timed loop.
        for (int i = 0; i < 600; ++i) runtime.Frame(1.0 / 60);
    }
    // This body runs before the runtime member is destroyed, so the singletons are reset while the
    // runtime still exists.
    ~HeavyProduction() {
        SingletonRegistry::ResetAll();
        IAPManager::iapType = IAPType::None;
    }
    eng::Runtime runtime;
};

// Arg 0: no season; arg 1: seven challenges count every product.
void BM_SeasonChallengeFrame(benchmark::State& state) {
    HeavyProduction game(state.range(0) == 1);
    // Summed after the warm-up, so that products counted there do not enter the rate.
    double before = 0;
    for (const auto& entry : SeasonMgr::Instance().challengeInfoDic)
        for (const auto& slot : entry.second) before += slot->CurValue();
    int64_t frames = 0;
    for (auto _ : state) {
        game.runtime.Frame(1.0 / 60);
        ++frames;
    }
    double after = 0;
    int counting = 0;
    for (const auto& entry : SeasonMgr::Instance().challengeInfoDic)
        for (const auto& slot : entry.second) {
            after += slot->CurValue();
            counting += slot->HasChallenge() ? 1 : 0;
        }
    state.counters["counting_slots"] = counting;
    // The check avoids a division by zero when no frame was timed.
    state.counters["counts_per_frame"] = frames ? (after - before) / static_cast<double>(frames) : 0;
}
BENCHMARK(BM_SeasonChallengeFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
