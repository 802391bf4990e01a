/*
 * Tests the wallet and the money texts: how balances are rounded, stored and read back, which
 * messages a change sends, and how figures are shortened for display. The fixture sets the play
 * state and initialises the wallet before the recorder starts listening, so a test sees the
 * messages of its own changes. A change runs from AddCoin or AddDiamond through rounding and
 * storage to the bus, where the recorder picks it up.
 */
#include <limits>
#include <string>
#include <vector>

#include "economy/AcNumMgr.h"
#include "economy/MoneyText.h"
#include "economy/CurrencyMgr.h"
#include "engine/core/Log.h"
#include "framework/bus/Send.h"
#include "framework/refdata/MissionType.h"
#include "framework/save/LocalSave.h"
#include "framework/startup/BattleMgr.h"
#include "tests/economy/EconomyFixture.h"
#include "framework/bus/PayloadRead.h"

namespace {

// Collects what the wallet announces. Listen registers this object's address with the bus, so it
// has to stay in place while messages can arrive; as a member of the fixture it does.
struct Recorder {
    // Slot 0 is the change and slot 1 the balance after it.
    void OnGold(const Payload& p) { gold.push_back({PayloadValue<double>(p, 0, __func__), PayloadValue<double>(p, 1, __func__)}); }
    void OnDiamond(const Payload&) { ++diamond; }
    void OnMission(const Payload& p) {
        // The type is kept as an int so that a recorded message can be compared as a plain pair.
        missions.push_back({static_cast<int>(PayloadValue<MissionType>(p, 0, __func__)), PayloadValue<double>(p, 1, __func__)});
    }
    void Listen() {
        Send::RegisterMsg(SendType::GoldChange, BroadcastCallBack::Of<&Recorder::OnGold>(this));
        Send::RegisterMsg(SendType::DiamondChange, BroadcastCallBack::Of<&Recorder::OnDiamond>(this));
        Send::RegisterMsg(SendType::MissionValueAdd, BroadcastCallBack::Of<&Recorder::OnMission>(this));
    }
    std::vector<std::pair<double, double>> gold;
    int diamond = 0;
    std::vector<std::pair<int, double>> missions;
};

class WalletTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        // Change messages depend on the play state, so it is set to one in which both currencies
        // are announced.
        BattleMgr::Instance().state = BattleState::Game;
        CurrencyMgr::Instance().Init();
        rec.Listen();
    }
    Recorder rec;
};

TEST_F(WalletTest, AssignmentsRoundHalfToEven) {
    struct Case {
        double add;
        double expected;
    };
    // Halves go to the even neighbour on both sides of zero: 2.5 gives 2, 3.5 gives 4 and -2.5
    // gives -2. 1e40 comes through unchanged, as doubles of that size have no fraction.
    for (Case c : std::vector<Case>{{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.4, 0}, {1e40, 1e40}}) {
        Wallet().SetGold(0);
        Wallet().AddCoin(c.add);
        EXPECT_EQ(Wallet().Gold(), c.expected) << c.add;
    }
    Wallet().SetGold(0);
    Wallet().AddCoin(2.5);
    Wallet().AddCoin(3.5);  // 2 + 3.5 = 5.5 -> 6
    EXPECT_EQ(Wallet().Gold(), 6);
    // The stored text is up to date right after the change, without a separate save call.
    EXPECT_EQ(LocalSave::GetString("Gold", ""), "6");
    Wallet().AddDiamond(7.5);
    EXPECT_EQ(Wallet().Diamond(), 8);
    EXPECT_EQ(LocalSave::GetString("Diamond", ""), "8");
}

// Balances no play can produce are refused at the read with one line naming the key; the
// wallet starts from zero and stays finite.
TEST_F(WalletTest, BrokenStoredBalancesReadAsZeroWithOneError) {
    // 1e999 lies beyond the range of a double and nan is not a number at all, while -5000 reads
    // well but is still refused.
    for (const char* text : {"1e999", "-1e999", "-5000", "nan"}) {
        SCOPED_TRACE(text);
        LocalSave::SetString("Gold", text);
        LocalSave::SetString("Diamond", text);
        // Opened anew in each pass, so the count covers this one load: one error for each of the
        // two keys.
        eng::LogCapture log;
        Wallet().InitData();
        EXPECT_EQ(log.ErrorCount(), 2);
        EXPECT_TRUE(log.Contains("\"Gold\"") && log.Contains("\"Diamond\""));
        EXPECT_EQ(Wallet().Gold(), 0);
        EXPECT_EQ(Wallet().Diamond(), 0);
        Wallet().AddCoin(100);
        // Shows that the zero is a usable balance; adding to NaN or infinity would not give 100.
        EXPECT_EQ(Wallet().Gold(), 100);
    }
}

TEST_F(WalletTest, ChangeMessagesFollowThePlayState) {
    struct Case {
        BattleState state;
        bool gold;
        bool diamond;
    };
    // EggMatch is the mixed case, where diamonds are announced and gold is not.
    std::vector<Case> cases = {{BattleState::Game, true, true},       {BattleState::GoldEggFactory, true, true},
                               {BattleState::EggShot, true, true},    {BattleState::EggMatch, false, true},
                               {BattleState::MergeGame, false, false}, {BattleState::Wait, false, false}};
    for (const Case& c : cases) {
        BattleMgr::Instance().state = c.state;
        rec.gold.clear();
        rec.diamond = 0;
        rec.missions.clear();
        Wallet().AddCoin(10);
        Wallet().AddDiamond(1);
        EXPECT_EQ(rec.gold.size(), c.gold ? 1u : 0u) << static_cast<int>(c.state);
        EXPECT_EQ(rec.diamond, c.diamond ? 1 : 0) << static_cast<int>(c.state);
        // The one message comes from AddCoin; a change in diamonds sends none.
        ASSERT_EQ(rec.missions.size(), 1u);  // the mission message goes out in every state
    }
}

TEST_F(WalletTest, MissionMessagesCarryEarnAndSpend) {
    Wallet().AddCoin(100);
    Wallet().AddCoin(-500);
    Wallet().AddCoin(0);
    // Two messages for three calls: a change of zero sends no mission message. Spending is
    // reported as a positive amount under its own type.
    ASSERT_EQ(rec.missions.size(), 2u);
    EXPECT_EQ(rec.missions[0], std::make_pair(static_cast<int>(MissionType::Earn), 100.0));
    EXPECT_EQ(rec.missions[1], std::make_pair(static_cast<int>(MissionType::Spend), 500.0));
    ASSERT_EQ(rec.gold.size(), 3u);
    EXPECT_EQ(rec.gold[2], std::make_pair(0.0, -400.0));  // AddCoin(0) still assigns and announces
    EXPECT_EQ(Wallet().Gold(), -400);                    // the wallet refuses nothing
}

TEST_F(WalletTest, RebornEmptiesGoldOnly) {
    Wallet().AddCoin(1234);
    Wallet().AddDiamond(56);
    Send::SendMsg(SendType::RebornMsg);
    EXPECT_EQ(Wallet().Gold(), 0);
    EXPECT_EQ(Wallet().Diamond(), 56);
}

TEST_F(WalletTest, StoredBalancesLoadAndBadTextLoadsZero) {
    // Twenty digits are more than a double holds exactly. The test passes because the literal
    // below is rounded to the same nearest value.
    LocalSave::SetString("Gold", "12345678901234567890");
    LocalSave::SetString("Diamond", "many");
    eng::LogCapture log;
    Wallet().ResetAll();
    EXPECT_EQ(Wallet().Gold(), 12345678901234567890.0);
    EXPECT_EQ(Wallet().Diamond(), 0);
    EXPECT_GE(log.ErrorCount(), 1);
}

TEST_F(WalletTest, MoneyText) {
    struct Case {
        double num;
        std::string text;
    };
    // Three significant figures are shown and trailing zeros dropped: 1234567 becomes 1.23M, 1500
    // becomes 1.5K. Negative amounts are written out in full.
    std::vector<Case> cases = {
        {0, "0"},          {999, "999"},         {999.4, "999"},      {1000, "1K"},
        {1500, "1.5K"},    {1234567, "1.23M"},   {-5000000, "-5000000"}, {2.5e12, "2.5T"},
        {1e15, "1"},  // 1000^5 is past the five-row units table: no suffix
        {std::numeric_limits<double>::infinity(), "Infinity"},
    };
    for (const Case& c : cases) EXPECT_EQ(AcNumMgr::ACNum(c.num, false, 3), c.text) << c.num;
    // This form rounds to a whole number of units, so 1.5K becomes 2K.
    EXPECT_EQ(AcNumMgr::ACNumToRound(1500, 3), "2K");
    EXPECT_EQ(AcNumMgr::ACNumToRound(999, 3), "999");
    EXPECT_EQ(AcNumMgr::GetUnit(0), "");
    EXPECT_EQ(AcNumMgr::GetUnit(4), "T");
    // Units run from index 0, which is empty, to 4; an index past the end also gives an empty
    // text.
    EXPECT_EQ(AcNumMgr::GetUnit(5), "");
    // Exactly 1000 has no unit here, whereas ACNum writes it as 1K.
    EXPECT_EQ(AcNumMgr::GetNumToUnit(1000), "");
    EXPECT_EQ(AcNumMgr::GetNumToUnit(2e6), "M");
}

// A kept money text reads as the figure's own text through repeats, small rises, rounding
// edges, unit steps, signed zero, NaN and infinity.
TEST_F(WalletTest, KeptMoneyTextFollowsItsFigure) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // A single object goes through the whole list, because the point is how a kept text reacts to
    // the figure before it.
    MoneyText text;
    // The order matters: figures repeat, then step just below and above places where the text
    // changes, such as 999.4 to 999.6 or 1234.9 to 1235.1. NaN comes twice because it does not
    // equal itself, so a plain comparison would not recognise the repeat.
    for (double figure : {0.0,       0.0,       -0.0,     -0.4,      0.4,     2.5,      3.5,     999.4,
                          999.6,     1000.0,    1004.9,   1005.0,    1005.1,  1234.9,   1235.0,   1235.1,
                          1500.0,    1500.4,    999994.9, 999995.0,  999996.0, 1e6,     1234567.0, 1e15,
                          nan,       nan,       inf,      -inf,      -5000000.0, 2.5e12,  2.5e12, 12.0,
                          1500.0,    1.5e6,     1.5e9}) {
        EXPECT_EQ(text.Of(figure), AcNumMgr::ACNum(figure, false, 3)) << figure;
    }
    // A rising figure, as products arrive: every text is the figure's own.
    MoneyText rising;
    // Steps of 0.07% plus 0.3 make about ten thousand figures. Many neighbours share a text, and
    // the run crosses both 1K and 1M.
    for (double figure = 990; figure < 2e6; figure = figure * 1.0007 + 0.3) {
        // ASSERT ends the test at the first wrong text instead of reporting thousands.
        ASSERT_EQ(rising.Of(figure), AcNumMgr::ACNum(figure, false, 3)) << figure;
    }
}

}  // namespace
