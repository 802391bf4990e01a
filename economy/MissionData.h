/*
 * Pairs a mission table row with its saved state; the constructor reads the row at once, so it
 * must not be null.
 */
#pragma once
#include "framework/refdata/RefMission.h"

// Stored by number, so renumbering would change the meaning of existing saves.
enum class MissionState { Idle = 0, Doing = 1, Complete = 2 };

// One table mission and its state.
class MissionData {
public:
    explicit MissionData(const RefMission* row) : refMission(row) { InitData(); }

    void InitData();
    void ResetAll() { InitData(); }
    void Complete() { SetMissionState(MissionState::Complete); }
    MissionState State() const { return m_state; }
    void SetMissionState(MissionState value);

    const RefMission* refMission;
    MissionState m_state = MissionState::Idle;
};
