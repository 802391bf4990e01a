#pragma once
#include <string>
#include <vector>

#include "framework/refdata/RefCEO.h"
#include "framework/refdata/RefCEOSkill.h"

// One farm building: its row, its level (0 = not hired, at most 5) and its skills.
class CEOInfo {
public:
    static constexpr const char* CEO_LV_KEY = "CEOLv_";

    explicit CEOInfo(const RefCEO* row);

    void InitData();
    void ResetAll() { InitData(); }

    int Lv() const { return m_lv; }
    void SetLv(int value);

    // Diamonds for the next level: Cost + 2 x level - 2.
    double GetCost() const;
    // Diamonds held cover the next level; the maximum is the caller's test.
    bool CanUpgrade() const;
    bool IsMax() const { return m_lv > 4; }
    void Upgrade(bool free);
    float GetSkillAddition(const RefCEOSkill& skill) const { return skill.Add * static_cast<float>(m_lv); }
    std::string GetName() const;
    std::string GetCEOIcon() const;
    // Not hired and waiting for its road level on farm 1.
    bool IsLock() const;

    const RefCEO* refCEO = nullptr;
    int m_lv = 0;
    std::vector<const RefCEOSkill*> skillList;
};
