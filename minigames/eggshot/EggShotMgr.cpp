/*
 * Keeps the player's progress through the egg-shot levels and works out what a fight costs, pays
 * and is fought with. Init binds the saved level and checks the unlock before it registers for
 * messages; afterwards a floor unlock repeats that check and a world level change sets the
 * progress back to 0. Enemy teams are generated from the level number, the boss list and two
 * random sources, while player teams come from the floors of factory 1. StartGame switches between
 * farm and map.
 */
#include "minigames/eggshot/EggShotMgr.h"

#include <algorithm>
#include <cmath>

#include "economy/CurrencyMgr.h"
#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "economy/FloorInfo.h"
#include "engine/runtime/Runtime.h"
#include "framework/bus/Send.h"
#include "framework/refdata/AnimalType.h"
#include "framework/refdata/RefEggShotLevel.h"
#include "framework/startup/BattleMgr.h"
#include "framework/window/WindowMgr.h"
#include "minigames/eggshot/EggShotCtrl.h"
#include "live/randomegg/RandomEggMgr.h"
#include "platform/PlatformManager.h"

namespace {

int LevelRows() { return static_cast<int>(RefEggShotLevel::GetList().size()); }

// 1.5^lv rounded to the nearest whole number, halves to even.
double Growth(int lv) { return std::nearbyint(std::pow(1.5, lv)); }

}  // namespace

void EggShotMgr::Init() {
    m_lv.SetKey(EGGSHOT_LV_KEY, -1);
    CheckUnlock();
    CheckLevel();
    InitMsg();
}

void EggShotMgr::InitMsg() {
    // Clearing first leaves one registration per message when InitMsg is called again.
    ClearMsg();
    Send::RegisterMsg(SendType::FloorUnlock, BroadcastCallBack::Of<&EggShotMgr::OnFloorUnlock>(this));
    Send::RegisterMsg(SendType::WorldLvChange, BroadcastCallBack::Of<&EggShotMgr::OnWorldLvChange>(this));
}

void EggShotMgr::ClearMsg() {
    // The destructor also ends up here, possibly after Send is gone, so the instance is tested
    // before use.
    if (!Send::HasInstance()) return;
    Send::UnregisterMsg(SendType::FloorUnlock, BroadcastCallBack::Of<&EggShotMgr::OnFloorUnlock>(this));
    Send::UnregisterMsg(SendType::WorldLvChange, BroadcastCallBack::Of<&EggShotMgr::OnWorldLvChange>(this));
}

void EggShotMgr::SetLv(int value) {
    m_lv = value;
    CheckLevel();
}

// Asks the next level's row for its team and drops the result. Past the last row nothing happens.
void EggShotMgr::CheckLevel() {
    const auto& rows = RefEggShotLevel::GetMap();
    auto it = rows.find(Lv() + 1);
    if (it != rows.end()) it->second->GetEnemyTeam();
}

// The unlock only goes one way: once canShowBtn is true, no later check takes it back. If factory
// 1 has no info yet, the next floor unlock tries again.
void EggShotMgr::CheckUnlock() {
    if (canShowBtn) return;
    FactoryMgr& factories = FactoryMgr::Instance();
    const FactoryInfo* info = factories.GetInfo(1);
    if (!info) return;
    if (info->m_factoryStep > 0 || info->unlockCount > 4 || factories.WorldLv() > 0) canShowBtn = true;
}

// Entering pauses the platform and leaving resumes it, so calls with true and false should come in
// pairs.
void EggShotMgr::StartGame(bool start) {
    Send::SendMsg(SendType::MiniGameStart, {start});
    EggShotCtrl::Instance().Show(start);
    BattleMgr::Instance().ChangeBattleState(start ? BattleState::EggShot : BattleState::Game);
    WindowMgr& windows = WindowMgr::Instance();
    if (start) {
        if (windows.IsOpen("FarmWindow")) windows.CloseWindow("FarmWindow");
    } else {
        windows.OpenWindow("FarmWindow");
    }
    if (PlatformManager::HasInstance()) {
        if (start) PlatformManager::Instance().pause();
        else PlatformManager::Instance().resume();
    }
}

double EggShotMgr::GetBattleCost(int lv) {
    // The price rises by one every three levels: levels 1 to 3 cost 2, level 4 costs 3. The cast
    // cuts toward zero, so 0 and -1 beaten levels also give 2.
    return static_cast<double>(static_cast<int>(static_cast<float>(lv - 1) / 3.0f) + 2);
}

bool EggShotMgr::CanBattle() const {
    if (IsMax()) return false;
    // Priced at the levels beaten, as the farm tip has always asked.
    return CurrencyMgr::Instance().Diamond() >= GetBattleCost(Lv());
}

bool EggShotMgr::IsMax() const { return Lv() >= LevelRows(); }

double EggShotMgr::GetTotalReward() const {
    // An income of 100 a second pays about 100 * 300 * 0.1 = 3000.
    return FactoryMgr::Instance().secondIncome * maxRewardTime * static_cast<double>(maxRewardMul);
}

// Levels 1 and 2 both grow to 2 (1.5 and 2.25 rounded), giving (2 * 50 + 200) * 4 = 1200.
double EggShotMgr::GetHP(int lv) { return (Growth(lv) * 50 + 200) * 4; }

double EggShotMgr::GetPower(int lv) { return Growth(lv) * 5 + 5; }

// Lifts an enemy value to at least 30% of the player's: 200 against 1000 becomes 300.
double EggShotMgr::CheckEnemyData(double value, double playerValue) {
    double floor = playerValue * static_cast<double>(0.3f);
    return floor > value ? floor : value;
}

// Created once from a constant seed, so its draws depend on how many were made before, not on the
// level.
eng::Random& EggShotMgr::Seeded() {
    if (!randomSeed) randomSeed.emplace(123456);
    return *randomSeed;
}

// Grows evenly with the level, then varies. With 100 rows and a range of 5 to 13, level 50 gives
// 49 / 12.5 = 3.92, cut to 3, so n is 8 and the result 7, 8 or 9. Below 6 there is no variation
// and no draw. The variation comes last, so an n of 12 can end anywhere from 10 to 14, past
// maxCount.
int EggShotMgr::GetEnemyCount(int level, int minCount, int maxCount) {
    int rows = LevelRows();
    float x = 0;
    if (rows > 0 && maxCount != minCount) {
        x = static_cast<float>(level - 1) / (static_cast<float>(rows) / static_cast<float>(maxCount - minCount));
    }
    int n = minCount + static_cast<int>(x);
    if (n < 6) return n;
    eng::Random& random = Seeded();
    int a = random.Range(-1, 2);
    int b = random.Range(1, n > 9 ? 3 : 2);
    return n + a * b;
}

// The order of this list is the order in which bosses appear. If no chicken cards are found it
// stays empty, and the next GetEnemyTeam call tries again.
void EggShotMgr::FillBossList() {
    RandomEggMgr& eggs = RandomEggMgr::Instance();
    for (const auto* pools : {&eggs.animalCardDic, &eggs.specialCardDic}) {
        auto it = pools->find(AnimalType::Chicken);
        if (it == pools->end()) continue;
        for (const auto& [rarity, ids] : it->second) bossIDList.insert(bossIDList.end(), ids.begin(), ids.end());
    }
}

// The boss of a boss level: the boss levels spread evenly over the boss list.
int EggShotMgr::BossID(int level) const {
    // Needs a filled bossIDList, which the caller checks. With 100 rows and 8 bosses, n is 20 and
    // k is 8, so level 50 gives 10 / 2.5 = 4 and takes index 3.
    int count = static_cast<int>(bossIDList.size());
    int n = LevelRows() / perBossLv;
    int k = std::min(n, count);
    int f = 0;
    // Fewer rows than one boss step leave no spread to compute: the first boss stands.
    if (k > 0) {
        f = static_cast<int>(static_cast<float>(level / perBossLv) / (static_cast<float>(n) / static_cast<float>(k)));
    }
    f = std::min(f, count);
    return bossIDList[f > 0 ? f - 1 : 0];
}

// Level 9 gives maxLv 8 / 4 + 1 = 3 and the candidates 3, 2, 1. The team is the boss if there is
// one, up to three top candidates, then count random ones, so count is not the team's full size.
std::vector<int> EggShotMgr::GetEnemyTeam(int level, int& maxLv) {
    bool boss = IsBoss(level);
    if (bossIDList.empty()) FillBossList();
    Seeded();
    maxLv = static_cast<int>(static_cast<float>(level - 1) / levelOffset) + 1;
    int count = GetEnemyCount(level, boss ? 3 : 5, boss ? 5 : 13);
    std::vector<int> candidates;
    // Ids repeat in a cycle of 30, and a multiple of 30 maps to 30 instead of 0. For levels from 1
    // on, at least one candidate is therefore found for the draws below.
    int c = maxLv % 30 == 0 ? 30 : maxLv % 30;
    for (int id = c; id >= 1 && candidates.size() < 5; --id) candidates.push_back(id);
    std::vector<int> team;
    if (boss && !bossIDList.empty()) team.push_back(BossID(level));
    for (size_t i = 0; i < candidates.size() && i < 3; ++i) team.push_back(candidates[i]);
    // The picks use the shared generator, not the seeded one, so they do not advance the sequence
    // behind the team sizes.
    eng::Random& shared = eng::Runtime::Current().random();
    for (int i = 0; i < count; ++i) {
        team.push_back(candidates[shared.Range(0, static_cast<int>(candidates.size()))]);
    }
    return team;
}

// Without factory info the team is empty and maxLv is 0. Otherwise maxLv counts all floors of the
// finished steps plus the opened floors of this one.
std::vector<int> EggShotMgr::GetPlayerTeam(int& maxLv) const {
    std::vector<int> team;
    maxLv = 0;
    const FactoryInfo* info = FactoryMgr::Instance().GetInfo(1);
    if (!info) return team;
    maxLv = info->m_factoryStep * FactoryMgr::maxFloorCount;
    for (const auto& [id, floor] : info->floorDic) {
        if (floor->Lv() <= 0) continue;
        ++maxLv;
        team.push_back(floor->GetProductID());
    }
    // Keeps the last five in floorDic order.
    if (team.size() > maxPlayer) team.erase(team.begin(), team.end() - maxPlayer);
    // Short teams are filled from the front with falling ids: at step 1 with two floors, 10, 9 and
    // 8 go in and the team reads 8, 9, 10, then the two products. Step 0 starts from 30.
    int b = (info->m_factoryStep * 10) % 30;
    if (b == 0) b = 30;
    while (team.size() < maxPlayer) team.insert(team.begin(), b--);
    return team;
}
