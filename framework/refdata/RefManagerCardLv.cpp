/*
 * Reads a card level row: integers throughout, except Rarity, which is parsed as an enum.
 */
#include "framework/refdata/RefManagerCardLv.h"

void RefManagerCardLv::LoadByLine(const TableRow& cells, int lineNumber) {
    RefBase::LoadByLine(cells, lineNumber);
    Index = GetInt("Index");
    Level = GetInt("Level");
    Rarity = GetEnum<::ManagerCardRarity>("Rarity");
    Exp = GetInt("Exp");
}
