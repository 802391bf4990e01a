#pragma once
#include <string>

// One of the five conveyor skins; its unlock flag is saved under "{index}_key".
class FactorySkinInfo {
public:
    static constexpr const char* CONVEYOR_SKIN_ISUNLOCK = "CONVEYOR_SKIN_ISUNLOCK";

    explicit FactorySkinInfo(int _index);

    bool IsUnlock() const { return m_isUnlock; }
    void SetIsUnlock(bool value);
    void Unlock() { SetIsUnlock(true); }
    std::string GetKey(const char* name) const;

    int index;
    bool m_isUnlock = false;
};
