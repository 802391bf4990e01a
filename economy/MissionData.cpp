/*
 * Keeps one mission's state in the save under a key made from its MissionId; a stored number
 * outside 0 to 2 is read as Idle.
 */
#include "economy/MissionData.h"

#include <string>

#include "framework/save/LocalSave.h"

namespace {
std::string StateKey(int id) { return "MissionState_" + std::to_string(id); }
}  // namespace

void MissionData::InitData() {
    int state = LocalSave::GetInt(StateKey(refMission->MissionId), 0);
    m_state = state >= 0 && state <= 2 ? static_cast<MissionState>(state) : MissionState::Idle;
}

void MissionData::SetMissionState(MissionState value) {
    m_state = value;
    LocalSave::SetInt(StateKey(refMission->MissionId), static_cast<int>(value));
}
