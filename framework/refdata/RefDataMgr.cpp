/*
 * Loads the reference tables in two stages: InitBasic fills two tables with plain calls, while
 * Init is a coroutine that works through the rest in turn. The row class given as template
 * argument decides which table a call loads. Init first builds the whole list of routines, then
 * hands them one by one to CoDelegator and counts each finished one in loadedTables, so progress
 * can be measured against kInitTableCount.
 */
#include "framework/refdata/RefDataMgr.h"

#include <vector>

#include "framework/refdata/RefAchievement.h"
#include "framework/refdata/RefBoost.h"
#include "framework/refdata/RefCEO.h"
#include "framework/refdata/RefCEOSkill.h"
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
#include "framework/startup/CoDelegator.h"

// Has no co_await, so it does not yield between the two tables; a caller that needs the others
// must run Init as well.
void RefDataMgr::InitBasic() {
    LoadGeneric<RefShop>();
    LoadGeneric<RefUnits>();
}

eng::Routine RefDataMgr::Init() {
    eng::Log::Info("RefDataMgr Init Start!!!");
    // The order of this list is the load order. A table added here needs kInitTableCount raised
    // too: with 24 entries loadedTables would end at 24 of 23.
    std::vector<eng::Routine> routines;
    routines.push_back(Co_LoadGeneric<RefWorld>());
    routines.push_back(Co_LoadGeneric<RefMap>());
    routines.push_back(Co_LoadGeneric<RefFloor>());
    routines.push_back(Co_LoadGeneric<RefProduceSpeed>());
    routines.push_back(Co_LoadGeneric<RefSpin>());
    routines.push_back(Co_LoadGeneric<RefMission>());
    routines.push_back(Co_LoadGeneric<RefCEO>());
    routines.push_back(Co_LoadGeneric<RefCEOSkill>());
    routines.push_back(Co_LoadGeneric<RefBoost>());
    routines.push_back(Co_LoadGeneric<RefTipGift>());
    routines.push_back(Co_LoadGeneric<RefTipGuide>());
    routines.push_back(Co_LoadGeneric<RefTipNews>());
    routines.push_back(Co_LoadGeneric<RefFarmAnimal>());
    routines.push_back(Co_LoadGeneric<RefUpgrade>());
    routines.push_back(Co_LoadGeneric<RefAchievement>());
    routines.push_back(Co_LoadGeneric<RefSeasonReward>());
    routines.push_back(Co_LoadGeneric<RefSeasonChallenge>());
    routines.push_back(Co_LoadGeneric<RefShopPackage>());
    routines.push_back(Co_LoadGeneric<RefManagerCard>());
    routines.push_back(Co_LoadGeneric<RefManagerCardLv>());
    routines.push_back(Co_LoadGeneric<RefManagerCardSkill>());
    routines.push_back(Co_LoadGeneric<RefEggShotLevel>());
    routines.push_back(Co_LoadGeneric<RefLanguage>());
    // Taken by reference because each routine is moved out of the vector; the entry left behind is
    // not used again.
    for (auto& routine : routines) {
        // The next routine is handed over only after this wait ends, and the count rises at that
        // point: from zero it stands at 5 after RefSpin and at 23 after RefLanguage.
        co_await CoDelegator::StartRoutine(std::move(routine));
        ++loadedTables;
    }
    eng::Log::Info("RefDataMgr Init End!!!");
}
