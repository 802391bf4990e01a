#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/GameBinary.h"
#include "support/SaveFile.h"
#include "support/TempFolder.h"

namespace {

// The real game in the video purchase mode: diamonds bought from the shop's diamond page by a
// (stub) video, then a one-hour time warp paid with them, the purchase flushed to the save.
TEST(ShopBinaryTest, DiamondsBoughtByVideoPayForATimeWarp) {
    TempFolder dir;
    ASSERT_TRUE(WriteAgreedSave(dir.path()));
    ASSERT_TRUE(ExecOnSave(dir.path(), "INSERT OR REPLACE INTO prefs VALUES('1_Floor_1','int',1);"));
    std::ofstream(dir.path() / "script.txt") << "at 4 click WorldTipWindow/Root/NewWorld/BG/btnOK\n"
                                                "at 8 click TopDataWindow/Root/up/Diamond/btnAddDiamond\n"
                                                "at 9 tap 140 507\n"
                                                "at 10 click TopDataWindow/Root/up/btnClose\n"
                                                "at 11 click TopDataWindow/Root/up/Cash/btnAddMoney\n"
                                                "at 12 tap 140 490\n"
                                                "at 13 quit\n";
    int code = -1;
    std::string out = RunBinary("--headless --seconds 14 --iap-type Video --save-dir " + dir.path().string() +
                                    " --script " + (dir.path() / "script.txt").string(),
                                code);
    ASSERT_EQ(code, 0) << out;
    EXPECT_NE(out.find("Try Add Diamond 200"), std::string::npos) << out;
    auto prefs = ReadPrefs(dir.path() / "prefs.db");
    EXPECT_EQ(prefs["Diamond"], "180");
    ASSERT_FALSE(prefs["Gold"].empty());
    EXPECT_GT(std::stod(prefs["Gold"]), 3600);  // an hour of the first line's income
}

}  // namespace
