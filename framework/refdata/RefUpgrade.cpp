/*
 * Reads an upgrade row and turns its Floors text into a list of ids, so users of the row need not
 * parse it; Conditions stays raw text.
 */
#include "framework/refdata/RefUpgrade.h"

#include "framework/refdata/ListText.h"

void RefUpgrade::LoadByLine(const TableRow& cells, int lineNumber) {
    RefBase::LoadByLine(cells, lineNumber);
    Index = GetInt("Index");
    WorldID = GetInt("WorldID");
    UpgradeType = GetEnum<::UpgradeType>("UpgradeType");
    Name = GetString("Name");
    Icon = GetString("Icon");
    Desc = GetString("Desc");
    BaseCost = GetInt("BaseCost");
    Profit = GetFloat("Profit");
    ProfitType = GetEnum<::ProfitType>("ProfitType");
    Floors = GetString("Floors");
    Max = GetInt("Max");
    GrindRate = GetFloat("GrindRate");
    Step = GetInt("Step");
    Conditions = GetString("Conditions");
    // Without this, loading the same row object a second time would append to the ids of the first
    // load.
    FloorIDList.clear();
    for (int id : ParseIntList(Floors)) FloorIDList.push_back(id);
}
