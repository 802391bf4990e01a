/*
 * Builds small pen, skill and building tables as tab-separated text and loads them into the shared
 * RefDataMgr. Each table's text goes through FarmTable, which puts the heading lines above the
 * rows. Buildings refer to skills by the Index column of the skill table, so a change to one row
 * set has to be checked against the other.
 */
#pragma once
#include <string>

#include "framework/refdata/RefCEO.h"
#include "framework/refdata/RefCEOSkill.h"
#include "framework/refdata/RefDataMgr.h"
#include "framework/refdata/RefFarmAnimal.h"

// Only the two heading lines get a line end here, so the rows have to bring their own.
inline std::string FarmTable(const std::string& columns, const std::string& rows) { return "desc\n" + columns + "\n" + rows; }

// Three pens (price bases 1, 3, 5), five farm buildings (hire factors 0 to 4; the fourth with
// two skill pieces that name no skill) and their skills.
inline void LoadFarmTableRows() {
    auto& data = RefDataMgr::Instance();
    data.LoadTableText<RefFarmAnimal>(FarmTable("Index\tFarmID\tGrindRate\tAnimalType\tMaxLv\tIconStr\tDesc",
                                            "1\t1\t1\tChicken\t3\ticon1\td1\n"
                                            "2\t1\t3\tCow\t5\ticon2\td2\n"
                                            "3\t1\t5\tSheep\t5\ticon3\td3\n"));
    data.LoadTableText<RefCEOSkill>(FarmTable("Index\tCEOSkillType\tDesc\tAdd",
                                          "1\tAwayTime\ta {0}\t1\n2\tAwayProfit\tb {0}\t0.05\n"
                                          "3\tUpgradePrice1\tc {0}\t-0.04\n4\tUpgradePrice2\td {0}\t-0.05\n"
                                          "5\tProfits\te {0}\t0.05\n6\tFactorTime\tf {0}\t-0.1\n"
                                          "7\tFloorTime\tg {0}\t-0.2\n"));
    // Barn's skills 1,5 pick "a {0}" with 1 and "e {0}" with 0.05, which its window shows as "a
    // +1" and "e +5".
    data.LoadTableText<RefCEO>(FarmTable("Index\tName\tSkills\tProbability\tCost\tIcon\tDesc\tBuildingID\tBuildingName",
                                     "1\tBarn\t1,5\t30\t5\tc1\tx\t0\tBarnB\n"
                                     "100\tMill\t2,3\t25\t10\tc2\tx\t1\tMillB\n"
                                     "200\tSilo\t4\t20\t15\tc3\tx\t2\tSiloB\n"
                                     "300\tShop\t6,7,99,x\t15\t20\tc4\tx\t3\tShopB\n"
                                     "400\tMarket\t\t10\t25\tc5\tx\t4\tMarketB\n"));
}
