/*
 * Restores a book slot's state and animal id from the save and writes each back when set. Keys
 * contain the group's type, so the group must have its type before it builds its slots.
 */
#include "farm/FarmBookInfo.h"

#include "farm/FarmBookGroup.h"
#include "farm/FarmBookMgr.h"
#include "framework/bus/Send.h"
#include "framework/refdata/EnumText.h"
#include "framework/save/LocalSave.h"

FarmBookInfo::FarmBookInfo(FarmBookGroup* group_, int index_) : group(group_), index(index_) {
    m_state = static_cast<FarmBookState>(LocalSave::GetInt(Key("State"), 0));
    // A stored waiting state is turned into a filled one at load, which sends FarmBookUnlock while
    // the slot is still being built.
    if (m_state == FarmBookState::CanUnlock) Unlock();
    m_animalID = LocalSave::GetInt(Key("AnimalID"), 0);
    // An id beyond the type's variant count, such as 7 of 6, empties and locks the slot, and
    // FirstEmpty can hand it out again.
    if (!FarmBookMgr::IsRecordable(group->type, m_animalID) && m_animalID != 0) {
        SetAnimalID(0);
        SetState(FarmBookState::Lock);
    }
}

std::string FarmBookInfo::Key(const char* what) const {
    return EnumName(group->type) + "_FarmBook" + what + "_" + std::to_string(index);
}

void FarmBookInfo::SetAnimalID(int id) {
    m_animalID = id;
    LocalSave::SetInt(Key("AnimalID"), id);
}

void FarmBookInfo::SetState(FarmBookState state) {
    m_state = state;
    LocalSave::SetInt(Key("State"), static_cast<int>(state));
}

void FarmBookInfo::Unlock() {
    SetState(FarmBookState::Unlock);
    Send::SendMsg(SendType::FarmBookUnlock);
}
