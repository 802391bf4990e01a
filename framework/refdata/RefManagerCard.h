/*
 * Manager card row keyed by Index; Rarity uses the same enum as RefManagerCardLv, so rows of the
 * two tables can be matched on it.
 */
#pragma once
#include <string>

#include "framework/refdata/RefRow.h"
#include "framework/refdata/ManagerCardRarity.h"

class RefManagerCard : public RefRow<RefManagerCard> {
public:
    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const TableRow& cells, int lineNumber) override;

    int Index = 0;
    std::string Name;
    std::string IconStr;
    ::ManagerCardRarity Rarity{};
    std::string Skills;
    int TargetCount = 0;
    int IAPGet = 0;
    float Prob = 0;
};
