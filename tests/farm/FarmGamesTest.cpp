/*
 * Plays the egg-collecting game from task to reward through its controller, its windows and
 * simulated time, then checks the shipped yard template on its own. The game tests begin with
 * StartChickenTask, let the opening animation end, and tap world positions through Tap or
 * CollectUpTo. What happened is read from the controller's counters, its egg list and the carton
 * slots, and from the text of the overlay. The order matters: taps count only once isStarted is
 * set, and the reward window has to be open before its buttons are invoked. The template test
 * needs no running game, as it reads only the JSON.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>

#include "economy/CurrencyMgr.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/particles/ParticleBurst.h"
#include "engine/physics/Collider.h"
#include "engine/render3d/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "farm/games/MiniGameChickenCtrl.h"
#include "farm/windows/FarmMiniGameChickenUIView.h"
#include "farm/windows/FarmMiniGameWindow.h"
#include "farm/windows/FarmRewardWindow.h"
#include "farm/windows/FarmTaskWindow.h"
#include "farm/windows/FarmWindow.h"
#include "farm/windows/FarmWindows.h"
#include "framework/window/UIRootTwoD.h"
#include "framework/window/WindowMgr.h"
#include "mainui/MsgTipWindow.h"
#include "mainui/TopDataWindow.h"
#include "tests/farm/FarmGamesFixture.h"

namespace {

TEST_F(FarmGamesTest, TheEggGamePlaysFromTheTaskToTheRewardAndBackToTheFarm) {
    MiniGameChickenCtrl& game = StartChickenTask();
    EXPECT_TRUE(game.gameObject()->activeSelf());
    EXPECT_FALSE(SceneShown());
    EXPECT_TRUE(IsOpen("FarmMiniGameWindow"));
    EXPECT_FALSE(IsOpen("FarmWindow"));
    EXPECT_EQ(Count(), "0/30");
    // The cast proves which kind of view the window shows; it must succeed before the overlay's
    // members are read further down.
    auto* overlay = dynamic_cast<FarmMiniGameChickenUIView*>(FarmMiniGameWindow::Instance()->activeView());
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->guideTr->activeSelf());
    EXPECT_FALSE(FarmMiniGameWindow::Instance()->btnClose->gameObject()->activeSelf());
    // Ten eggs lie ready, each within a unit of a walk point.
    ASSERT_EQ(game.eggList.size(), 10u);
    eng::GameObject* points = game.gameObject()->Find("ChickenPoint");
    for (FarmEggView* egg : game.eggList) {
        // The search for the nearest point starts from a huge value, so the first distance
        // replaces it whatever its size.
        float best = 1e9f;
        for (int k = 0; k < points->childCount(); ++k) {
            glm::vec3 d = egg->tr->transform().position() - points->GetChild(k)->transform().position();
            best = std::min(best, glm::length(d));
        }
        EXPECT_LE(best, 1.0f);
    }
    // Taps before the opening animation has ended do nothing.
    if (!game.isStarted) {
        Tap(game, game.eggList.front()->tr->transform().position());
        EXPECT_EQ(game.curCount(), 0);
    }
    Seconds(1);
    ASSERT_TRUE(game.isStarted);
    CollectUpTo(game, 1);
    EXPECT_EQ(Count(), "1/30");
    EXPECT_FALSE(overlay->guideTr->activeSelf());
    CollectUpTo(game, 30);
    EXPECT_EQ(game.curCount(), 30);
    // No thirty-first: collecting stops at once.
    if (FarmEggView* egg = TappableEgg(game)) Tap(game, egg->tr->transform().position() + glm::vec3(0, 0.2f, 0));
    // The extra tap is made only if a tappable egg is left, so the count must stay at 30 either
    // way.
    EXPECT_EQ(game.curCount(), 30);
    // curCount is already 30 here, while collectCount is read only after this pause, which gives
    // the last eggs time to reach the carton.
    Seconds(0.3);
    EXPECT_EQ(game.collectCount, 30);
    EXPECT_FALSE(game.isStarted);
    EXPECT_TRUE(game.psComplete && game.psComplete->isPlaying());
    // Every landed egg sits in its own carton slot.
    for (eng::GameObject* slot : game.boxEggList) EXPECT_EQ(slot->childCount(), 1) << slot->name();
    // The window's delay is bracketed: 0.3 + 0.8 = 1.1 s after the tapping it must still be
    // closed, and 0.3 s later, at 1.4 s, it must be open.
    Seconds(0.8);
    EXPECT_FALSE(IsOpen("FarmRewardWindow"));
    Seconds(0.3);
    ASSERT_TRUE(IsOpen("FarmRewardWindow"));
    // Emptying the balance first makes the later figure of 2 the reward itself, whatever was held
    // before.
    CurrencyMgr::Instance().SetDiamond(0);
    FarmRewardWindow::Instance()->btnDiamond->onClick.Invoke();
    Frames(30);
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 2);
    EXPECT_FALSE(game.gameObject()->activeSelf());
    EXPECT_TRUE(SceneShown());
    EXPECT_FALSE(Farm().hasTask);
    EXPECT_FALSE(IsOpen("FarmMiniGameWindow"));
    EXPECT_TRUE(IsOpen("FarmWindow"));
    EXPECT_TRUE(IsOpen("TopDataWindow"));
}

TEST_F(FarmGamesTest, TheNextEggTaskReusesTheGameFromACleanStartWithWalkingChickens) {
    MiniGameChickenCtrl& game = StartChickenTask();
    Seconds(1);
    CollectUpTo(game, 30);
    Seconds(1.5);
    ASSERT_TRUE(IsOpen("FarmRewardWindow"));
    // This run leaves through the close button, where the test above takes the diamond button, so
    // both ways out must lead to a finished game.
    FarmRewardWindow::Instance()->btnClose->onClick.Invoke();
    Frames(30);
    // Recycled: the chickens stand stopped on their first spots.
    for (auto& chicken : game.chickenViews) {
        EXPECT_NEAR(glm::length(chicken->tr->transform().position() - chicken->defaultPos), 0.0f, 1e-4f);
        EXPECT_EQ(chicken->chickenTr, nullptr);
        // A chicken without an agent passes; one that has an agent must have it stopped.
        EXPECT_TRUE(!chicken->m_agent || chicken->m_agent->isStopped);
    }
    Seconds(3);  // a pause that was pending when the game ended must not wake the old walk
    MiniGameChickenCtrl& again = StartChickenTask();
    // The same address proves reuse, and the count of children by name below would show a second
    // copy left beside the first.
    EXPECT_EQ(&again, &game);
    int copies = 0;
    eng::GameObject* root = FarmCtrl::Instance().gameObject();
    for (int k = 0; k < root->childCount(); ++k) copies += root->GetChild(k)->name().find("Game_Chicken") != std::string::npos;
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(game.curCount(), 0);
    EXPECT_EQ(game.collectCount, 0);
    EXPECT_EQ(game.eggList.size(), 10u);
    EXPECT_EQ(Count(), "0/30");
    for (eng::GameObject* slot : game.boxEggList) EXPECT_EQ(slot->childCount(), 0);
    // Within two seconds every chicken is walking again.
    Seconds(0.5);
    // Positions are noted 0.5 s after the restart and compared 1.6 s later by index, so
    // chickenViews has to keep its order between the two readings.
    std::vector<glm::vec3> start;
    for (auto& chicken : game.chickenViews) start.push_back(chicken->tr->transform().position());
    Seconds(1.6);
    for (size_t k = 0; k < start.size(); ++k) {
        EXPECT_GT(glm::length(game.chickenViews[k]->tr->transform().position() - start[k]), 0.05f) << k;
    }
}

TEST_F(FarmGamesTest, ChickensLayOnlyWhileWalkingAndStopAtFiftyEggViews) {
    MiniGameChickenCtrl& game = StartChickenTask();
    Seconds(0.5);
    ASSERT_TRUE(game.isStarted);
    // Idle for the first second: no laying yet.
    EXPECT_EQ(game.eggList.size(), 10u);
    Seconds(2.5);
    EXPECT_GT(game.eggList.size(), 10u);
    // A freshly laid egg drops for half a second and cannot be tapped meanwhile.
    size_t before = game.eggList.size();
    // Stepping one frame at a time catches the new egg on the frame it appears; a coarse wait
    // could run past the half second in which it cannot be tapped. The limit of 200 frames keeps a
    // game that lays nothing from hanging the test.
    for (int i = 0; i < 200 && game.eggList.size() == before; ++i) Frames(1);
    ASSERT_GT(game.eggList.size(), before);
    // Taking the last entry relies on new eggs being appended to the list.
    FarmEggView* laid = game.eggList.back();
    EXPECT_FALSE(laid->CanTap());
    Seconds(0.6);
    EXPECT_TRUE(laid->CanTap());
    EXPECT_NEAR(laid->tr->transform().position().y, game.groundY(), 1e-3f);
    // Eggs in the carton count toward the cap of fifty.
    CollectUpTo(game, 5);
    Seconds(60);
    EXPECT_EQ(game.eggList.size(), 50u);
    // The slots are counted separately: of the 50 views 5 are in the carton, which leaves 45 in
    // the yard.
    int inCarton = 0;
    for (eng::GameObject* slot : game.boxEggList) inCarton += slot->childCount();
    EXPECT_EQ(inCarton, 5);
    // Five more seconds at the same size show that the list has stopped growing, not that it was
    // merely passing 50.
    Seconds(5);
    EXPECT_EQ(game.eggList.size(), 50u);
}

TEST_F(FarmGamesTest, ATappedWalkingChickenPausesForASecond) {
    MiniGameChickenCtrl& game = StartChickenTask();
    Seconds(1.2);
    MiniGameChickenView* walker = nullptr;
    // Time moves on only while no walker is found, so the chosen chicken is still walking when it
    // is tapped. If several walk, the last in the list is taken, because the inner loop does not
    // stop at the first.
    for (int i = 0; i < 300 && !walker; ++i) {
        for (auto& c : game.chickenViews) {
            if (c->isWalking()) walker = c.get();
        }
        if (!walker) Frames(1);
    }
    ASSERT_NE(walker, nullptr);
    // Tap its upper body, away from eggs it may stand on.
    Tap(game, walker->tr->transform().position() + glm::vec3(0, 0.9f, 0));
    EXPECT_TRUE(walker->m_agent->isStopped);
    // The position is read after the tap, so a step made while tapping does not count as movement.
    // The 0.8 s that follow stay inside the one-second pause.
    glm::vec3 at = walker->tr->transform().position();
    Seconds(0.8);
    EXPECT_NEAR(glm::length(walker->tr->transform().position() - at), 0.0f, 1e-4f);
}

// The shipped yard: every tap target lies within the ray's reach of the game camera, the
// carton has its thirty slots and the walk points outnumber the chickens.
TEST(FarmGameTemplates, TapTargetsAreWithinTheRayAndTheYardIsComplete) {
    std::ifstream in(std::string(GAME_DATA_DIR) + "/Prefab/Farm/Game_Chicken.json");
    ASSERT_TRUE(in);
    nlohmann::json root = nlohmann::json::parse(in);
    // Returns the first direct child with the given name, or null if there is none. The pointer
    // leads into the parsed document, so it is valid only as long as root lives unchanged.
    auto child = [](const nlohmann::json& n, const std::string& name) -> const nlohmann::json* {
        auto list = n.find("children");
        if (list == n.end()) return nullptr;
        for (const auto& c : *list) {
            if (c.value("name", "") == name) return &c;
        }
        return nullptr;
    };
    // A node without a position counts as lying at the origin.
    auto pos = [](const nlohmann::json& n) {
        auto p = n.value("position", std::vector<float>{0, 0, 0});
        return glm::vec3(p[0], p[1], p[2]);
    };
    const nlohmann::json* camera = child(root, "Camera");
    const nlohmann::json* chickens = child(root, "Chickens");
    const nlohmann::json* points = child(root, "ChickenPoint");
    const nlohmann::json* carton = child(root, "carton");
    for (const auto* n : {camera, chickens, points, carton, child(root, "fx_Confetti"), child(root, "MiniGameChickenNav"),
                          child(root, "fx_game01Collect")}) {
        // A missing node has to end the test here, since several of these pointers are
        // dereferenced below.
        ASSERT_NE(n, nullptr);
    }
    glm::vec3 eye = pos(*camera);
    const nlohmann::json* slots = child(*carton, "EggPoint");
    ASSERT_NE(slots, nullptr);
    EXPECT_EQ((*slots)["children"].size(), 30u);
    EXPECT_GT((*points)["children"].size(), (*chickens)["children"].size());
    for (const auto& p : (*points)["children"]) {
        // Eggs may lie up to one unit from a walk point, so that unit is added to the distance: a
        // point 20 units from the camera needs a ray longer than 21 to reach its farthest egg.
        EXPECT_LT(glm::length(pos(p) - eye) + 1.0f, BaseMiniGameCtrl::rayLength) << p["name"];
    }
    for (const auto& c : (*chickens)["children"]) {
        EXPECT_NE(c.value("name", "").find("Chicken"), std::string::npos);
        EXPECT_LT(glm::length(pos(c) - eye), BaseMiniGameCtrl::rayLength) << c["name"];
    }
    EXPECT_LT(glm::length(pos(*carton) - eye), BaseMiniGameCtrl::rayLength);
}

}  // namespace
