/*
 * Card level row keyed by Index rather than Level, so the same Level can appear under several
 * rarities.
 */
#pragma once
#include <string>

#include "framework/refdata/RefRow.h"
#include "framework/refdata/ManagerCardRarity.h"

class RefManagerCardLv : public RefRow<RefManagerCardLv> {
public:
    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const TableRow& cells, int lineNumber) override;

    int Index = 0;
    int Level = 0;
    ::ManagerCardRarity Rarity{};
    int Exp = 0;
};
