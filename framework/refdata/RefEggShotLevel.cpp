/*
 * Fills an egg-shot level row, works out its difficulty multiplier from Level, and fetches the
 * enemy team from EggShotMgr only when it is first wanted.
 */
#include "framework/refdata/RefEggShotLevel.h"

#include <cmath>

#include "minigames/eggshot/EggShotMgr.h"

void RefEggShotLevel::LoadByLine(const TableRow& cells, int lineNumber) {
    RefBase::LoadByLine(cells, lineNumber);
    Level = GetInt("Level");
    EnvID = GetInt("EnvID");
    StageID = GetInt("StageID");
    // Float remainder keeps the dividend's sign, as the level ladder expects.
    float offset = EggShotMgr::Instance().levelOffset;
    // Climbs by 0.1 per level and drops back to 1.0 every levelOffset levels: with an offset of
    // 10, level 1 gives 1.0, level 10 gives 1.9 and level 11 gives 1.0 again. The offset is read
    // at load time, so later changes to it do not reach this row.
    DifficultMul = std::fmod(static_cast<float>(Level - 1), offset) * 0.1f + 1.0f;
}

std::vector<int> RefEggShotLevel::GetEnemyTeam() {
    // An empty list stands for "not asked yet", so an empty answer is requested again on the next
    // call.
    if (EnemyTeam.empty()) EnemyTeam = EggShotMgr::Instance().GetEnemyTeam(Level, EnemyMaxLv);
    return EnemyTeam;
}
