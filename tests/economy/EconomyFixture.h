/*
 * Runs the game's managers on small tables held in memory, as the base of the economy tests.
 * SetUp() only loads the tables; a test calls StartGame() itself, so it can write saved values
 * first. After that Tick() plays frames, and Restart() goes through save, shutdown and a new start
 * on the same store. The static accessors ask the singletons on each call, so they work after a
 * restart, but references obtained before it must not be reused.
 */
#pragma once
#include <string>

#include "economy/AchievementMgr.h"
#include "economy/BoostMgr.h"
#include "economy/CEOMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/FactoryMgr.h"
#include "economy/FeaturesLimitMgr.h"
#include "economy/FloorCardMgr.h"
#include "economy/ManagerCardMgr.h"
#include "economy/OfflineMgr.h"
#include "economy/UpgradeMgr.h"
#include "economy/WorldMgr.h"
#include "framework/refdata/RefBoost.h"
#include "framework/refdata/RefDataMgr.h"
#include "framework/refdata/RefFloor.h"
#include "framework/refdata/RefMap.h"
#include "framework/refdata/RefProduceSpeed.h"
#include "framework/refdata/RefUnits.h"
#include "framework/refdata/RefWorld.h"
#include "framework/startup/BattleMgr.h"
#include "framework/startup/Launch.h"
#include "support/EngineFixture.h"

// A small game: two worlds of four factories, ten floors each (grind rate 1, the
// sixth floor with a one-minute permit), speed 1.0 at level 1 rising by 0.1 a level,
// five money units and one x2 boost of an hour. Frames are 0.5 s.
class EconomyFixture : public EngineFixture {
protected:
    static constexpr double kStep = 0.5;

    void SetUp() override {
        EngineFixture::SetUp();
        LoadTables();
    }

    // Rows must be tab-separated in the order of the columns, each ending in its own newline.
    static std::string Table(const std::string& columns, const std::string& rows) {
        return "desc\n" + columns + "\n" + rows;
    }

    static void LoadTables() {
        auto& data = RefDataMgr::Instance();
        data.LoadTableText<RefUnits>(Table("UnitsID\tPart", "0\tK\n1\tM\n2\tB\n3\tT\n4\taa\n"));
        data.LoadTableText<RefWorld>(Table("Index\tMapName\tStartFactory\tEndFactory\tPortalName\tIconStr",
                                           "100\tFarm\t1\t4\tPortal_100\ti100\n101\tHills\t5\t8\tPortal_101\ti101\n"));
        std::string maps;
        const char* animals[] = {"Chicken", "Cow", "Sheep", "Duck"};
        const int counts[] = {32, 30, 20, 30};
        for (int f = 1; f <= 8; ++f) {
            // Factories 5 to 8 repeat the animals of 1 to 4: factory 7 gives (7 - 1) % 4 = 2,
            // Sheep with 20.
            maps += std::to_string(f) + "\tmap" + std::to_string(f) + "\tFalse\t" + animals[(f - 1) % 4] + "\t" +
                    std::to_string(counts[(f - 1) % 4]) + "\n";
        }
        data.LoadTableText<RefMap>(Table("Index\tMapName\tShowZoo\tAnimalType\tAnimalTypeCount", maps));
        std::string floors;
        for (int f = 1; f <= 8; ++f) {
            for (int i = 1; i <= 10; ++i) {
                // Floor IDs run on across factories, so floor 3 of factory 2 is 10 + 3 = 13. The
                // product ID starts again at 1 in each factory, while NumFloor follows the floor
                // ID.
                int id = (f - 1) * 10 + i;
                floors += std::to_string(id) + "\t" + std::to_string(f) + "\t1\t" + (i == 6 ? "1" : "0") + "\t" +
                          std::to_string(i) + "\t" + std::to_string(id) + "\n";
            }
        }
        data.LoadTableText<RefFloor>(Table("FloorID\tFactory\tGrindRate\tUnlockTime\tProductID\tNumFloor", floors));
        std::string speeds;
        for (int lv = 1; lv <= 25; ++lv) speeds += std::to_string(lv) + "\t" + std::to_string(0.9 + 0.1 * lv) + "\n";
        data.LoadTableText<RefProduceSpeed>(Table("Lv\tSpeed", speeds));
        data.LoadTableText<RefBoost>(Table("Index\tBoostType\tMultiple\tTime\tIconStr", "1\tBoost_x2\t2\t3600\tboost\n"));
    }

    // Every manager in start-up order, then play begins.
    static void StartGame() {
        for (const auto& step : Launch::InitOrder()) step.init();
        BattleMgr::Instance().state = BattleState::Game;
        // Resuming comes last because it pays the time away into the factories, which must be
        // loaded by then.
        OfflineMgr::Instance().OnPause(false);
    }

    // Focus loss, process end, a fresh process on the same store.
    void Restart(double awaySeconds = 0) {
        // The save must precede the reset, which drops the state in memory, and the clock moves
        // after the save so that the absence counts. The tables go back in before the managers
        // start on them.
        SaveOnFocusLoss();
        SingletonRegistry::ResetAll();
        wall->Advance(awaySeconds);
        LoadTables();
        StartGame();
    }

    static void SaveOnFocusLoss() {
        // The managers keep running afterwards, so a test can also use this alone to go away and
        // come back without a restart.
        OfflineMgr::Instance().OnPause(true);
        FactoryMgr::Instance().SaveData();
        BoostMgr::Instance().QuitGame();
    }

    // Play frames: the battle controller ticks the boosts and the factories.
    void Tick(int frames = 1, double step = kStep) {
        for (int i = 0; i < frames; ++i) runtime->Frame(step);
    }

    static FactoryMgr& Factories() { return FactoryMgr::Instance(); }
    static CurrencyMgr& Wallet() { return CurrencyMgr::Instance(); }
    // Dereferences without a check, and an unknown ID gives null: pass only 1 to 80.
    static FloorInfo& Floor(int id) { return *FactoryMgr::Instance().GetFloorInfo(id); }
    static FactoryInfo& Factory(int id) { return *FactoryMgr::Instance().GetInfo(id); }
};
