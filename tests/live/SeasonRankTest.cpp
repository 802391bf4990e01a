/*
 * Pins the rank arithmetic, the five-row ranking list and the random name source to worked values.
 * The rank tests set experience and player count, and sometimes the clock, then call RefreshRank
 * before they read the rank, the rows or the rank change. The season is a singleton, so SetUp
 * starts a fresh game at one hour past the start for each test.
 */
#include "SeasonFixture.h"
#include "live/season/RandomName.h"

class SeasonRankTest : public SeasonFixture {
protected:
    void SetUp() override {
        SeasonFixture::SetUp();
        At(3600);
        StartSeasonGame();
    }
    // Keeps the order of the list, so the vectors compared below fix the order of the rows as well
    // as their ranks.
    static std::vector<int> Ranks() {
        std::vector<int> out;
        for (const auto& row : Season().rankInfoList) out.push_back(row->Rank());
        return out;
    }
};

TEST_F(SeasonRankTest, TheRankFollowsTheWorkedValues) {
    // On day 0 with 12000 players, 10 exp moves the rank from 12004 to 9603 and 50 exp already
    // gives rank 1. With no exp the rank lies beyond the player count, and further beyond it on
    // day 9.
    struct Case {
        int totalExp, day, players, rank;
    } cases[] = {{0, 0, 12000, 12004}, {10, 0, 12000, 9603}, {50, 0, 12000, 1}, {30, 2, 12345, 9883}, {0, 9, 12000, 12046}};
    EXPECT_EQ(Season().totalSeasonCanGetExp, 160);
    for (const Case& c : cases) {
        At(c.day * kDay + 3600);
        Season().SetTotalExp(c.totalExp);
        Season().SetPlayerCount(c.players);
        Season().RefreshRank();
        EXPECT_EQ(Season().Rank(), c.rank) << c.totalExp << " exp on day " << c.day;
        EXPECT_EQ(Season().rankInfoList[0]->Name(), "You");
    }
}

TEST_F(SeasonRankTest, TheRowsSurroundThePlayerAndShowTheMove) {
    Season().SetPlayerCount(12000);
    Season().SetTotalExp(0);
    Season().RefreshRank();
    // The player's row comes first. The other four all rank above it, since with no exp there is
    // nobody below to show.
    EXPECT_EQ(Ranks(), (std::vector<int>{12004, 12003, 12002, 12001, 12000}));
    for (size_t i = 1; i < 5; ++i) {
        EXPECT_EQ(Season().rankInfoList[i]->Exp(), 3) << "rows above the player show 3 more";
        EXPECT_FALSE(Season().rankInfoList[i]->Name().empty());
    }

    Season().SetTotalExp(10);
    Season().RefreshRank();
    // Away from the bottom the neighbours alternate around 9603: one below, one above, two below,
    // two above. Rows below show the player's own 10 exp, rows above show 13.
    EXPECT_EQ(Ranks(), (std::vector<int>{9603, 9604, 9602, 9605, 9601}));
    EXPECT_EQ(Season().rankInfoList[1]->Exp(), 10);
    EXPECT_EQ(Season().rankInfoList[2]->Exp(), 13);
    std::vector<std::string> names;
    for (const auto& row : Season().rankInfoList) names.push_back(row->Name());
    int change = Season().rankChange;
    Season().RefreshRank();
    EXPECT_EQ(Season().rankChange, change) << "the same rank keeps the last change";
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(Season().rankInfoList[i]->Name(), names[i]);

    // Stands in for an older, worse rank. The refresh computes 9603 again from the unchanged 10
    // exp, and 9605 - 9603 gives 2, so a positive change means a climb.
    Season().SetRank(9605);
    Season().RefreshRank();
    EXPECT_EQ(Season().rankChange, 2) << "moved up two places";
}

TEST_F(SeasonRankTest, NamesComeFromThreeListsOfTwoHundred) {
    RandomName& names = RandomName::Instance();
    EXPECT_EQ(names.FEMALE_FIRST_NAMES.size(), 200u);
    EXPECT_EQ(names.MALE_FIRST_NAMES.size(), 200u);
    EXPECT_EQ(names.LAST_NAMES.size(), 200u);
    EXPECT_EQ(names.MALE_FIRST_NAMES.front(), "James");
    EXPECT_EQ(names.FEMALE_FIRST_NAMES.back(), "Jeanne");
    EXPECT_EQ(names.LAST_NAMES.back(), "Lawson");
    int withFamily = 0;
    for (int i = 0; i < 400; ++i) {
        std::string name = names.RandomSpawn(true);
        size_t space = name.find(' ');
        // Without a space find returns npos, and substr then yields the whole name, so single
        // names are checked too.
        std::string first = name.substr(0, space);
        EXPECT_NE(std::find(names.MALE_FIRST_NAMES.begin(), names.MALE_FIRST_NAMES.end(), first),
                  names.MALE_FIRST_NAMES.end()) << name;
        if (space != std::string::npos) ++withFamily;
    }
    // If half the names carry a last name, 400 draws give about 200 with a standard deviation of
    // 10. The bounds lie eight deviations away, so chance does not fail the test.
    EXPECT_GT(withFamily, 120);
    EXPECT_LT(withFamily, 280);
}
