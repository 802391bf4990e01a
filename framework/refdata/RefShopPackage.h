/*
 * Package row keyed by Index; one row carries its contents side by side, each in an int field of
 * its own that starts at 0, rather than as a list of type and value pairs.
 */
#pragma once
#include <string>

#include "framework/refdata/RefRow.h"
#include "framework/refdata/IAPRewardType.h"
#include "framework/refdata/ShopPackageType.h"

class RefShopPackage : public RefRow<RefShopPackage> {
public:
    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const TableRow& cells, int lineNumber) override;

    int Index = 0;
    std::string Name;
    ::ShopPackageType PackageType{};
    ::IAPRewardType IAPType{};
    int Factory = 0;
    int RewardID = 0;
    int ManagerCard = 0;
    int Chest = 0;
    int Diamond = 0;
    int SeasonExp = 0;
    int ResearchCoin = 0;
    int FreeSpin = 0;
    int AutoCollect = 0;
    int SpeedUp = 0;
};
