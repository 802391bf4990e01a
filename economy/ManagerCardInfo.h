#pragma once
#include <string>
#include <vector>

#include "framework/refdata/RefManagerCard.h"
#include "framework/refdata/RefManagerCardLv.h"
#include "framework/refdata/RefManagerCardSkill.h"

class FactoryInfo;

// One manager card: its skills, level and pieces.
class ManagerCardInfo {
public:
    explicit ManagerCardInfo(const RefManagerCard* row);

    int Index() const { return refCard->Index; }
    int Lv() const { return m_lv; }
    void SetLv(int value);
    int Piece() const { return m_piece; }
    void SetPiece(int value);
    bool IsOwned() const { return m_lv >= 1; }

    void RefreshLvRow();
    void Unlock();
    void AddPiece(int count);
    int GetCost() const { return 2 * m_lv; }
    bool IsMax() const { return nextRefLv == nullptr; }
    float GetPieceProgress() const;
    bool CanUpgrade() const;
    // False when nothing happened (not owned, at the top level, or the paid form unaffordable).
    bool Upgrade(bool isFree);
    float GetSkillEffect(ManagerCardSkill skill, int factoryID) const;
    bool IsFactoryUnlock();
    std::vector<std::string> GetSkillDescList() const;
    std::string GetSkillDesc() const;
    static std::string GetNoSignDesc(const std::string& text);
    // "##.#%": one decimal at most, no leading zero.
    static std::string PercentText(float value);

    const RefManagerCard* refCard;
    std::vector<const RefManagerCardSkill*> skillList;
    int limitFactoryID = 0;
    FactoryInfo* limitFactory = nullptr;
    int m_lv = 0;
    int m_piece = 0;
    const RefManagerCardLv* curRefLv = nullptr;
    const RefManagerCardLv* nextRefLv = nullptr;
};
