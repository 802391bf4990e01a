/*
 * Reads a shop package row: two enums, then a run of integer columns from Factory to SpeedUp.
 * Cells are found by name, so a column renamed in the table must be renamed here too.
 */
#include "framework/refdata/RefShopPackage.h"

void RefShopPackage::LoadByLine(const TableRow& cells, int lineNumber) {
    RefBase::LoadByLine(cells, lineNumber);
    Index = GetInt("Index");
    Name = GetString("Name");
    PackageType = GetEnum<::ShopPackageType>("PackageType");
    IAPType = GetEnum<::IAPRewardType>("IAPType");
    Factory = GetInt("Factory");
    RewardID = GetInt("RewardID");
    ManagerCard = GetInt("ManagerCard");
    Chest = GetInt("Chest");
    Diamond = GetInt("Diamond");
    SeasonExp = GetInt("SeasonExp");
    ResearchCoin = GetInt("ResearchCoin");
    FreeSpin = GetInt("FreeSpin");
    AutoCollect = GetInt("AutoCollect");
    SpeedUp = GetInt("SpeedUp");
}
