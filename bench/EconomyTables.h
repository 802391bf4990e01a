/*
 * Builds the economy's reference tables from generated text and then brings the managers to a
 * fully built, running state, so that a benchmark needs no data files. The tables are loaded first
 * and the managers started second, because the full build works over the worlds, factories and
 * floors that the rows describe. Both steps act on process-wide singletons, so a caller wanting a
 * fresh state resets SingletonRegistry beforehand.
 */
#pragma once
#include <string>

#include "economy/BoostMgr.h"
#include "economy/FactoryMgr.h"
#include "economy/WorldMgr.h"
#include "framework/bus/Send.h"
#include "framework/refdata/RefBoost.h"
#include "framework/refdata/RefDataMgr.h"
#include "framework/refdata/RefFloor.h"
#include "framework/refdata/RefMap.h"
#include "framework/refdata/RefProduceSpeed.h"
#include "framework/refdata/RefUnits.h"
#include "framework/refdata/RefWorld.h"
#include "framework/startup/BattleMgr.h"
#include "framework/startup/Launch.h"

namespace bench {

// Each row must bring its own newline, since none is added after the rows: "Lv\tSpeed" with
// "1\t0.6\n" becomes a "desc" line, the column line and one data line.
inline std::string Table(const std::string& columns, const std::string& rows) {
    return "desc\n" + columns + "\n" + rows;
}

// Two worlds of four factories, ten floors each, and one long double-speed boost.
inline void LoadEconomyTables() {
    auto& data = RefDataMgr::Instance();
    data.LoadTableText<RefUnits>(Table("UnitsID\tPart", "0\tK\n1\tM\n2\tB\n"));
    // The factory ranges 1 to 4 and 5 to 8 cover exactly the eight factories generated below, so
    // the two change together.
    data.LoadTableText<RefWorld>(Table("Index\tMapName\tStartFactory\tEndFactory\tPortalName\tIconStr",
                                       "100\tA\t1\t4\tP\ti\n101\tB\t5\t8\tP\ti\n"));
    std::string maps, floors, speeds;
    for (int f = 1; f <= 8; ++f) {
        maps += std::to_string(f) + "\tm\tFalse\tChicken\t32\n";
        for (int i = 1; i <= 10; ++i) {
            // Ids run from 1 to 80 without gaps or repeats: factory 2, floor 3 gives 13, and
            // factory 8, floor 10 gives 80.
            int id = (f - 1) * 10 + i;
            floors += std::to_string(id) + "\t" + std::to_string(f) + "\t1\t0\t" + std::to_string(i) + "\t" +
                      std::to_string(id) + "\n";
        }
    }
    // Speed grows evenly from 0.6 at level 1 to 3.0 at level 25.
    for (int lv = 1; lv <= 25; ++lv) speeds += std::to_string(lv) + "\t" + std::to_string(0.5 + 0.1 * lv) + "\n";
    data.LoadTableText<RefMap>(Table("Index\tMapName\tShowZoo\tAnimalType\tAnimalTypeCount", maps));
    data.LoadTableText<RefFloor>(Table("FloorID\tFactory\tGrindRate\tUnlockTime\tProductID\tNumFloor", floors));
    data.LoadTableText<RefProduceSpeed>(Table("Lv\tSpeed", speeds));
    data.LoadTableText<RefBoost>(Table("Index\tBoostType\tMultiple\tTime\tIconStr", "1\tBoost_x2\t2\t100000000\tb\n"));
}

// Every manager started, every world open, every floor of every factory at level 25 and both
// boosts running; play begins.
inline void StartFullBuild() {
    for (const auto& step : Launch::InitOrder()) step.init();
    BattleMgr::Instance().state = BattleState::Game;
    for (WorldInfo* w : WorldMgr::Instance().GetWorldList()) w->SetWorldUnlock(true);
    FactoryMgr::Instance().CheckSecondIncome();
    for (FactoryInfo* f : FactoryMgr::Instance().factoryList) f->MaxCurFactory();
    BoostMgr::Instance().AddBoost(1, true, true);
    Send::SendMsg(SendType::OpenBoost, {1e9});
}

}  // namespace bench
