#include <gtest/gtest.h>

#include "match3/pieces/PlusFiveBonus.h"
#include "tests/match3/Match3Fixture.h"

namespace {

class PlusFive : public Match3Fixture {
protected:
    int Marked() {
        int n = 0;
        for (Item* p : board().GetItems()) n += p->plusTime;
        return n;
    }
};

// New plain pieces of a time level carry up to SpawnAmount "+5" markers; a moves level has none.
TEST_F(PlusFive, MarkersOnlyInTimeLevelsUpToTheSpawnAmount) {
    struct Case {
        SSLIMIT limit;
        int marked;
    } cases[] = {{SSLIMIT::TIME, Item().SpawnAmount}, {SSLIMIT::MOVES, 0}};
    for (auto c : cases) {
        lm->RecycleAll();
        Options o;
        o.limitType = c.limit;
        Start({"ABCD", "BCDA", "CDAB", "DABC"}, o);
        EXPECT_EQ(Marked(), c.marked);
    }
}

// A marked piece that goes adds five seconds while the level is in play, and only then; a bonus
// piece takes no marker.
TEST_F(PlusFive, DestroyedMarkerAddsFiveSecondsOnlyInPlay) {
    struct Case {
        SSGameState state;
        int added;
    } cases[] = {{SSGameState::Playing, PlusFiveBonus::kSeconds}, {SSGameState::PreWinAnimations, 0}};
    for (auto c : cases) {
        lm->RecycleAll();
        Options o;
        o.limitType = SSLIMIT::TIME;
        o.limit = 60;
        Start({"ABCD", "BCDA", "CDAB", "DABC"}, o);
        Item* marked = nullptr;
        for (Item* p : board().GetItems())
            if (p->plusTime) marked = p;
        ASSERT_NE(marked, nullptr);
        lm->gameStatus = c.state;
        marked->DestroyItem(false, true, nullptr, false);
        EXPECT_FALSE(marked->plusTime);
        EXPECT_EQ(lm->levelData->limit, 60 + c.added);
    }
    // Room for one more marker: still none on a bonus piece.
    Item* p = nullptr;
    for (Item* q : board().GetItems())
        if (q->plusTime) p = q;
    ASSERT_NE(p, nullptr);
    Square* sq = p->square;
    p->ReturnToPool();
    Item* bonus = sq->GenItem(false, SSItemsTypes::PACKAGE, 0, nullptr);
    ASSERT_NE(bonus, nullptr);
    EXPECT_FALSE(bonus->plusTime);
}

}  // namespace
