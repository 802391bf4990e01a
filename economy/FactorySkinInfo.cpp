#include "economy/FactorySkinInfo.h"

#include "framework/save/LocalSave.h"

FactorySkinInfo::FactorySkinInfo(int _index) : index(_index) {
    m_isUnlock = LocalSave::GetBool(GetKey(CONVEYOR_SKIN_ISUNLOCK), false);
}

// The name is not part of the key (kept for the save layout of shipped games).
std::string FactorySkinInfo::GetKey(const char*) const { return std::to_string(index) + "_key"; }

void FactorySkinInfo::SetIsUnlock(bool value) {
    m_isUnlock = value;
    LocalSave::SetBool(GetKey(CONVEYOR_SKIN_ISUNLOCK), value);
}
