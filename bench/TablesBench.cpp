/*
 * Measures how long the shipped reference tables take to load, in two stages. ShippedTables reads
 * the text files into memory once, and both benchmarks work from that copy, so disk access stays
 * outside the timed loops. The first benchmark stops at parsed cells, while the second goes
 * through LoadByName and RefDataMgr to typed rows. The difference between the two times is roughly
 * the cost of building the rows.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/refdata/D2TableMgr.h"
#include "framework/refdata/RefAchievement.h"
#include "framework/refdata/RefBoost.h"
#include "framework/refdata/RefCEO.h"
#include "framework/refdata/RefCEOSkill.h"
#include "framework/refdata/RefDataMgr.h"
#include "framework/refdata/RefEggShotLevel.h"
#include "framework/refdata/RefFarmAnimal.h"
#include "framework/refdata/RefFloor.h"
#include "framework/refdata/RefLanguage.h"
#include "framework/refdata/RefManagerCard.h"
#include "framework/refdata/RefManagerCardLv.h"
#include "framework/refdata/RefManagerCardSkill.h"
#include "framework/refdata/RefMap.h"
#include "framework/refdata/RefMission.h"
#include "framework/refdata/RefProduceSpeed.h"
#include "framework/refdata/RefSeasonChallenge.h"
#include "framework/refdata/RefSeasonReward.h"
#include "framework/refdata/RefShop.h"
#include "framework/refdata/RefShopPackage.h"
#include "framework/refdata/RefSpin.h"
#include "framework/refdata/RefTipGift.h"
#include "framework/refdata/RefTipGuide.h"
#include "framework/refdata/RefTipNews.h"
#include "framework/refdata/RefUnits.h"
#include "framework/refdata/RefUpgrade.h"
#include "framework/refdata/RefWorld.h"

namespace {

// One table file held in memory; the name is the file name without ".txt" and also the key by
// which LoadByName finds the row type.
struct Table {
    std::string name;
    std::string text;
};

// The shipped tables, read once from the data folder (TABLES_DIR overrides it).
const std::vector<Table>& ShippedTables() {
    // A static local is initialised on the first call, so the files are read once per process and
    // later calls return the same vector. Changing TABLES_DIR after that has no effect.
    static const std::vector<Table> tables = [] {
        const char* dir = std::getenv("TABLES_DIR");
        std::filesystem::path root = dir ? dir : std::filesystem::path(GAME_DATA_DIR) / "refdata";
        std::vector<Table> out;
        for (const char* name : {"shop", "units", "world", "map", "floor", "producespeed", "spin", "mission", "ceo",
                                 "ceoskill", "boost", "tipgift", "tipguide", "tipnews", "farmanimal", "upgrade",
                                 "achievement", "seasonreward", "seasonchallenge", "shoppackage", "managercard",
                                 "managercardlv", "managercardskill", "eggshotlevel", "language"}) {
            // Binary mode keeps the line endings as they are in the file, so the parser gets the
            // same bytes on every platform.
            std::ifstream in(root / (std::string(name) + ".txt"), std::ios::binary);
            // A file that cannot be opened is left out, so the "tables" counter gives the number
            // found rather than the number listed.
            if (!in) continue;
            std::ostringstream text;
            text << in.rdbuf();
            out.push_back({name, text.str()});
        }
        return out;
    }();
    return tables;
}

// Gives every row type the same plain signature, so that the loaders below can be stored as
// function pointers.
template <typename T>
void Load(const std::string& text) {
    RefDataMgr::Instance().LoadTableText<T>(text);
}

// Picks the row type by table name. A name without an entry loads nothing and reports nothing, so
// a table added to the list in ShippedTables needs an entry here too.
void LoadByName(const Table& t) {
    static const std::vector<std::pair<std::string, void (*)(const std::string&)>> loaders = {
        {"shop", Load<RefShop>}, {"units", Load<RefUnits>}, {"world", Load<RefWorld>}, {"map", Load<RefMap>},
        {"floor", Load<RefFloor>}, {"producespeed", Load<RefProduceSpeed>}, {"spin", Load<RefSpin>},
        {"mission", Load<RefMission>}, {"ceo", Load<RefCEO>}, {"ceoskill", Load<RefCEOSkill>},
        {"boost", Load<RefBoost>}, {"tipgift", Load<RefTipGift>}, {"tipguide", Load<RefTipGuide>},
        {"tipnews", Load<RefTipNews>}, {"farmanimal", Load<RefFarmAnimal>}, {"upgrade", Load<RefUpgrade>},
        {"achievement", Load<RefAchievement>}, {"seasonreward", Load<RefSeasonReward>},
        {"seasonchallenge", Load<RefSeasonChallenge>}, {"shoppackage", Load<RefShopPackage>},
        {"managercard", Load<RefManagerCard>}, {"managercardlv", Load<RefManagerCardLv>},
        {"managercardskill", Load<RefManagerCardSkill>}, {"eggshotlevel", Load<RefEggShotLevel>},
        {"language", Load<RefLanguage>}};
    for (const auto& [name, load] : loaders) {
        if (name == t.name) load(t.text);
    }
}

// Text to parsed cells only.
void BM_ParseShippedTables(benchmark::State& state) {
    const auto& tables = ShippedTables();
    // After this call the timed loop runs no iterations, so an empty list shows up as an error and
    // not as a very fast result.
    if (tables.empty()) state.SkipWithError("no shipped tables found");
    for (auto _ : state) {
        // DoNotOptimize keeps the compiler from dropping a parse whose result is not used.
        for (const auto& t : tables) benchmark::DoNotOptimize(D2TableMgr::LoadTableByText(t.name, t.text, 2, 3));
    }
    state.counters["tables"] = static_cast<double>(tables.size());
}
BENCHMARK(BM_ParseShippedTables)->Unit(benchmark::kMillisecond);

// Text to row objects, as at start-up.
void BM_LoadShippedTables(benchmark::State& state) {
    eng::Log::SetEcho(false);
    const auto& tables = ShippedTables();
    if (tables.empty()) state.SkipWithError("no shipped tables found");
    for (auto _ : state) {
        // Each pass loads into the same RefDataMgr instance, which is not reset between
        // iterations.
        for (const auto& t : tables) LoadByName(t);
    }
    state.counters["tables"] = static_cast<double>(tables.size());
    eng::Log::SetEcho(true);
}
BENCHMARK(BM_LoadShippedTables)->Unit(benchmark::kMillisecond);

}  // namespace
