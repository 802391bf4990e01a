/*
 * Keeps the counter and state of one achievement goal and stores them in LocalSave under keys made
 * from the row's index. The constructor restores both, AddValue raises the counter in memory, and
 * SaveData writes it out. State changes are saved at once, and completing a goal makes the owning
 * AchievementInfo recompute its profit.
 */
#include "economy/AchievementData.h"

#include <string>

#include "economy/AchievementInfo.h"
#include "economy/FactoryMgr.h"
#include "framework/bus/Send.h"
#include "framework/save/LocalSave.h"

namespace {
std::string ValueKey(int index) { return "AchievementCurValue_" + std::to_string(index); }
std::string StateKey(int index) { return "AchievementState_" + std::to_string(index); }
}  // namespace

AchievementData::AchievementData(AchievementInfo* owner, const RefAchievement* row) : achInfo(owner), refAchievement(row) {
    m_curValue = LocalSave::GetInt(ValueKey(row->Index), 0);
    int state = LocalSave::GetInt(StateKey(row->Index), static_cast<int>(AchievementState::Doing));
    // A saved number outside the enum's range falls back to Doing.
    m_state = state >= 1 && state <= 3 ? static_cast<AchievementState>(state) : AchievementState::Doing;
    if (row->ProductID != 0) {
        // Product 23 gives factoryLv 2 and floorID 3.
        factoryLv = row->ProductID / 10;
        floorID = row->ProductID % 10 == 0 ? 10 : row->ProductID % 10;
    }
}

void AchievementData::SetCurValue(int value) {
    m_curValue = value;
    LocalSave::SetInt(ValueKey(refAchievement->Index), value);
}

void AchievementData::SetState(AchievementState value) {
    m_state = value;
    LocalSave::SetInt(StateKey(refAchievement->Index), static_cast<int>(value));
}

bool AchievementData::CanComplete() const { return m_state == AchievementState::Doing && m_curValue >= GetCondition(); }

int AchievementData::GetCondition() const {
    // The cast drops the fraction: difficulty 1.5 with condition 25 gives 37.5 and so a target of
    // 37.
    return static_cast<int>(refAchievement->Difficulty * static_cast<float>(refAchievement->Condition));
}

float AchievementData::GetProgress() const {
    int target = GetCondition();
    // A target of zero or less counts as reached, which also avoids the division by zero.
    return target <= 0 ? 1.0f : static_cast<float>(m_curValue) / static_cast<float>(target);
}

void AchievementData::Complete() {
    if (!CanComplete()) return;
    SetState(AchievementState::Complete);
    // The state must be set first, because CheckProfit sums the goals that are already in the
    // Complete state.
    achInfo->CheckProfit();
}

void AchievementData::Skip() {
    if (m_state == AchievementState::Doing) SetState(AchievementState::Skip);
}

bool AchievementData::CanShow() const {
    if (m_state == AchievementState::Complete || refAchievement->ProductID == 0) return true;
    FactoryMgr& factories = FactoryMgr::Instance();
    FactoryInfo* current = factories.GetInfo(factories.CurFactoryID());
    return !current || current->FactoryStep() <= factoryLv;
}

void AchievementData::AddValue(AchievementType type, int productID, int value) {
    const RefAchievement& row = *refAchievement;
    if (row.AchievementType != type || (row.ProductID != productID && row.ProductID != 0)) return;
    // Counting stops once the target is reached, so the message below goes out on the crossing and
    // not for each later product. The last step may overshoot: 9 plus 3 against a target of 10
    // leaves 12.
    if (m_state != AchievementState::Doing || CanComplete()) return;
    m_curValue += value;
    if (CanComplete()) Send::SendMsg(SendType::AchievementCanComplete);
}

void AchievementData::SaveData() { SetCurValue(m_curValue); }
