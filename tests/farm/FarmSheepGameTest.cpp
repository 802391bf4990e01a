#include <cmath>

#include <gtest/gtest.h>

#include "engine/particles/ParticleBurst.h"
#include "engine/ui/Image.h"
#include "farm/games/MiniGameSheepCtrl.h"
#include "farm/windows/FarmMiniGameSheepUIView.h"
#include "farm/windows/FarmRewardWindow.h"
#include "tests/farm/FarmGamesFixture.h"

namespace {

class FarmSheepGameTest : public FarmGamesTest {
protected:
    MiniGameSheepCtrl& Start() {
        Pen(AnimalType::Sheep).Upgrade(true);
        MiniGameSheepCtrl& game = StartTask<MiniGameSheepCtrl>(AnimalType::Sheep);
        Seconds(1.1);  // the opening played and the first sheep on its stand
        EXPECT_TRUE(game.isStarted);
        return game;
    }
    float Tilt(MiniGameSheepCtrl& game) const {
        return MiniGameSheepCtrl::cutTilt * std::tan(glm::radians(game.m_camera->transform().localEulerAngles().x));
    }
    // Puts the cutting point at world x, y (the clipper keeps its depth) and checks once.
    void CutAt(MiniGameSheepCtrl& game, float x, float y) {
        glm::vec3 c = game.barberCenter->transform().position();
        glm::vec3 p = game.barberTr->transform().position();
        game.barberTr->transform().SetPosition(p + glm::vec3(x - c.x, y - c.y, 0));
        game.CheckBarber();
    }
    // Cuts a piece where it stands, with the tilt allowed for.
    void CutPiece(MiniGameSheepCtrl& game, eng::GameObject* piece) {
        glm::vec3 w = piece->transform().position();
        CutAt(game, w.x, w.y + Tilt(game));
    }
    void ShearAll(MiniGameSheepCtrl& game) {
        while (!game.idleSheepWoolList.empty()) CutPiece(game, game.idleSheepWoolList.front());
    }
    float Fill() const {
        auto* overlay = dynamic_cast<FarmMiniGameSheepUIView*>(FarmMiniGameWindow::Instance()->activeView());
        return overlay ? overlay->imgFill->fillAmount() : -1;
    }
};

// A piece is cut with the cutting point exactly at the reach, not a hair beyond it.
TEST_F(FarmSheepGameTest, APieceAtTheReachIsCutAndOneJustOutsideIsNot) {
    MiniGameSheepCtrl& game = Start();
    EXPECT_EQ(Count(), "0/2");
    EXPECT_EQ(Fill(), 0.0f);
    // The leftmost piece of the lowest row: nothing else lies to its left.
    eng::GameObject* piece = game.idleSheepWoolList.front();
    for (eng::GameObject* w : game.idleSheepWoolList) {
        glm::vec3 a = w->transform().position(), b = piece->transform().position();
        if (a.x < b.x - 1e-3f || (std::abs(a.x - b.x) < 1e-3f && a.y < b.y)) piece = w;
    }
    glm::vec3 w = piece->transform().position();
    size_t pieces = game.idleSheepWoolList.size();
    CutAt(game, w.x - MiniGameSheepCtrl::cutRadius - 0.002f, w.y + Tilt(game));
    EXPECT_EQ(game.idleSheepWoolList.size(), pieces);
    EXPECT_TRUE(piece->activeSelf());
    CutAt(game, w.x - MiniGameSheepCtrl::cutRadius + 0.002f, w.y + Tilt(game));
    EXPECT_EQ(game.idleSheepWoolList.size(), pieces - 1);
    EXPECT_FALSE(piece->activeSelf());
    Frames(1);
    EXPECT_NEAR(Fill(), 0.5f / static_cast<float>(pieces), 1e-4f);
    EXPECT_FALSE(dynamic_cast<FarmMiniGameSheepUIView*>(FarmMiniGameWindow::Instance()->activeView())->guideTr->activeSelf());
}

TEST_F(FarmSheepGameTest, OnePieceACheckAndEightTuftsAtMost) {
    MiniGameSheepCtrl& game = Start();
    // Midway between two neighbours: both in reach, one cut per check.
    glm::vec3 a = game.idleSheepWoolList[0]->transform().position(), b = game.idleSheepWoolList[1]->transform().position();
    ASSERT_NEAR(glm::length(glm::vec2(a - b)), 2 * MiniGameSheepCtrl::cutRadius, 1e-3f);
    size_t pieces = game.idleSheepWoolList.size();
    CutAt(game, (a.x + b.x) / 2, (a.y + b.y) / 2 + Tilt(game));
    EXPECT_EQ(game.idleSheepWoolList.size(), pieces - 1);
    game.CheckBarber();
    EXPECT_EQ(game.idleSheepWoolList.size(), pieces - 2);
    // Eight more cuts at once: eight tufts fly; a ninth still counts without one.
    ASSERT_GE(pieces, 12u);
    for (int k = 0; k < 7; ++k) CutPiece(game, game.idleSheepWoolList.front());
    int flying = 0;
    for (auto& view : game.woolList) flying += view->tweener.active() ? 1 : 0;
    EXPECT_EQ(flying, 8);
    EXPECT_EQ(game.GetWoolView(), nullptr);
    CutPiece(game, game.idleSheepWoolList.front());
    EXPECT_EQ(game.idleSheepWoolList.size(), pieces - 10);
    // Landed: the tufts lie on the floor and are picked up again, never more than eight.
    Seconds(0.6);
    for (auto& view : game.woolList) {
        ASSERT_NE(view->woolTr, nullptr);
        EXPECT_NEAR(view->woolTr->transform().position().y, game.transform().position().y, 1e-3f);
    }
    EXPECT_NE(game.GetWoolView(), nullptr);
}

TEST_F(FarmSheepGameTest, TheClipperStaysWithinItsReachOfItsRest) {
    MiniGameSheepCtrl& game = Start();
    auto& in = *runtime->Get<eng::Input>();
    for (glm::vec2 to : {glm::vec2(-2000, 3000), glm::vec2(3000, -2000)}) {
        in.PushPointer(eng::Input::PointerAction::Down, {375, 667});
        Frames(1);
        in.PushPointer(eng::Input::PointerAction::Move, to);
        Seconds(2);
        glm::vec3 d = game.barberTr->transform().localPosition() - game.defaultBarberPos;
        EXPECT_NEAR(std::abs(d.x), MiniGameSheepCtrl::maxOffsetX, 1e-3f);
        EXPECT_NEAR(std::abs(d.y), MiniGameSheepCtrl::maxOffsetY, 1e-3f);
        EXPECT_NEAR(d.z, 0.0f, 1e-4f);
        in.PushPointer(eng::Input::PointerAction::Up, to);
        Frames(1);
    }
}

// The first sheep shorn: half the fill, it walks off and no cut lands until the next one
// stands; the second shorn ends the game at once; the next task starts woolly and clean.
TEST_F(FarmSheepGameTest, TwoShornSheepEndTheGameAndTheNextTaskStartsClean) {
    MiniGameSheepCtrl& game = Start();
    size_t pieces = game.sheepWoolList.size();
    ShearAll(game);
    EXPECT_EQ(game.curCount(), 1);
    EXPECT_TRUE(game.inChangeSheep);
    Frames(1);
    EXPECT_EQ(Count(), "1/2");
    EXPECT_FLOAT_EQ(Fill(), 0.5f);
    // Dragging while it walks off cuts nothing.
    auto& in = *runtime->Get<eng::Input>();
    in.PushPointer(eng::Input::PointerAction::Down, {375, 667});
    Frames(1);
    in.PushPointer(eng::Input::PointerAction::Move, {200, 600});
    Seconds(1.2);
    in.PushPointer(eng::Input::PointerAction::Up, {200, 600});
    Frames(1);
    EXPECT_TRUE(game.inChangeSheep);  // the next one is walking in
    EXPECT_EQ(game.idleSheepWoolList.size(), pieces);
    Seconds(1);
    EXPECT_FALSE(game.inChangeSheep);
    ShearAll(game);
    EXPECT_EQ(game.curCount(), 2);
    EXPECT_FALSE(game.isStarted);
    EXPECT_TRUE(game.psComplete->isPlaying());
    EXPECT_GE(Fill(), 1.0f);
    for (auto& view : game.woolList) EXPECT_EQ(view->woolTr, nullptr);  // picked up at the end
    Seconds(1.1);
    ASSERT_TRUE(IsOpen("FarmRewardWindow"));
    FarmRewardWindow::Instance()->btnDiamond->onClick.Invoke();
    Frames(30);
    EXPECT_TRUE(IsOpen("FarmWindow"));
    EXPECT_EQ(game.sheepTr, nullptr);
    MiniGameSheepCtrl& again = StartTask<MiniGameSheepCtrl>(AnimalType::Sheep);
    EXPECT_EQ(&again, &game);
    EXPECT_EQ(Count(), "0/2");
    EXPECT_EQ(Fill(), 0.0f);
    EXPECT_EQ(game.idleSheepWoolList.size(), pieces);
    for (eng::GameObject* w : game.sheepWoolList) EXPECT_TRUE(w->activeSelf());
    for (auto& view : game.woolList) EXPECT_EQ(view->woolTr, nullptr);
    EXPECT_EQ(game.sheepPoint->childCount(), 1);
}

// The shipped stage: every wool piece of the standing sheep can be reached by the clipper's
// cutting point within its rectangle.
TEST_F(FarmSheepGameTest, EveryShippedWoolPieceIsWithinTheClippersReach) {
    MiniGameSheepCtrl& game = Start();
    ASSERT_GE(game.sheepWoolList.size(), 10u);
    glm::vec3 c = game.barberCenter->transform().position();
    glm::vec3 rest = c - (game.barberTr->transform().localPosition() - game.defaultBarberPos);
    for (eng::GameObject* piece : game.sheepWoolList) {
        glm::vec3 w = piece->transform().position();
        glm::vec3 nearest = w + glm::vec3(0, Tilt(game), 0);
        nearest.x = std::clamp(nearest.x, rest.x - MiniGameSheepCtrl::maxOffsetX, rest.x + MiniGameSheepCtrl::maxOffsetX);
        nearest.y = std::clamp(nearest.y, rest.y - MiniGameSheepCtrl::maxOffsetY, rest.y + MiniGameSheepCtrl::maxOffsetY);
        EXPECT_TRUE(game.Reaches(nearest, w)) << piece->name();
    }
}

}  // namespace
