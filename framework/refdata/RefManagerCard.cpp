/*
 * Reads a manager card row; a missing Rarity column throws after Name and IconStr are set, leaving
 * the fields after it unread.
 */
#include "framework/refdata/RefManagerCard.h"

void RefManagerCard::LoadByLine(const TableRow& cells, int lineNumber) {
    RefBase::LoadByLine(cells, lineNumber);
    Index = GetInt("Index");
    Name = GetString("Name");
    IconStr = GetString("IconStr");
    Rarity = GetEnum<::ManagerCardRarity>("Rarity");
    Skills = GetString("Skills");
    TargetCount = GetInt("TargetCount");
    IAPGet = GetInt("IAPGet");
    Prob = GetFloat("Prob");
}
