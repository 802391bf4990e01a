/*
 * Runs the built farm scene and checks that its views, camera and worker figures follow the model.
 * A test that needs things already owned usually buys them before StartFarm, so the scene comes up
 * with them; others buy afterwards to see the views react. Frames and Seconds then move the scene
 * on, while button handlers are called directly. The ShowFarm and MiniGameStart messages decide
 * whether the scene is visible. Rewards exist twice, as a pile in the model and one in the view,
 * and the sale tests watch both.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/glm.hpp>

#include "economy/CurrencyMgr.h"
#include "economy/CurrencyType.h"
#include "farm/FarmBookMgr.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/bus/PayloadRead.h"
#include "framework/bus/Send.h"
#include "framework/flags/JsonMgr.h"
#include "tests/farm/FarmSceneFixture.h"

namespace {

// Adds nothing to the fixture; it gives the tests below their suite name.
class FarmSceneTest : public FarmSceneFixture {};

TEST_F(FarmSceneTest, TheFarmIsBuiltHiddenAndFollowsTheSwitchAndSideGames) {
    StartFarm();
    EXPECT_EQ(FarmCtrl::Instance().transform().position(), (eng::Vec3{0, 100, 0}));
    ASSERT_NE(FarmCtrl::Instance().m_farm, nullptr);
    EXPECT_FALSE(SceneShown());
    struct Step {
        SendType message;
        bool value;
        bool shown;
    };
    // A side game from the main screen leaves the farm alone; from the farm it hides it.
    for (Step s : {Step{SendType::ShowFarm, false, false}, Step{SendType::MiniGameStart, true, false},
                   Step{SendType::ShowFarm, true, true}, Step{SendType::MiniGameStart, true, false},
                   Step{SendType::MiniGameStart, false, true}, Step{SendType::ShowFarm, false, false}}) {
        // The steps share one scene, so each expectation depends on those before it. The same
        // start message leaves a hidden farm hidden at first, later hides a shown one, and its end
        // brings the farm back only because the farm was on before.
        Send::SendMsg(s.message, {s.value});
        EXPECT_EQ(SceneShown(), s.shown);
    }
    // The template holds what the views bind.
    eng::GameObject* road = View().gameObject()->Find("FarmBuild/Scene/farmGround/road");
    ASSERT_NE(road, nullptr);
    // One child for each of the nine road levels.
    EXPECT_EQ(road->childCount(), 9);
    EXPECT_EQ(View().buildingList.size(), CEOMgr::Instance().infoList.size());
    EXPECT_EQ(View().aiCtrl->charAIList.size(), 3u);
    // There are at least as many wander points as figures, so each of the three can hold one of
    // its own.
    EXPECT_GE(View().aiCtrl->pointList.size(), 3u);
    // Ten animals per pen match the last level of the count track; those not yet bought are
    // present but hidden.
    for (auto& pen : View().animalViewList) EXPECT_EQ(pen->animalList.size(), 10u);
}

TEST_F(FarmSceneTest, TheRoadIsBoughtPartByPartFromItsBuyButton) {
    StartFarm();
    Send::SendMsg(SendType::ShowFarm, {true});
    auto& parts = View().decorationViewList;
    // Looks the panel up afresh on each call, because the offer moves to the next part after a
    // purchase and the other parts hold null.
    auto lockOf = [&](int part) { return parts[part]->DecorationLockUI; };
    ASSERT_NE(lockOf(0), nullptr);  // the first part, free
    EXPECT_EQ(lockOf(1), nullptr);
    EXPECT_TRUE(lockOf(0)->guideFinger->activeSelf());
    CurrencyMgr::Instance().SetDiamond(10);
    for (int bought = 1; bought <= 3; ++bought) {
        // Part indices start at 0 and levels at 1, so the first click buys part 0 and brings the
        // road to level 1. The three prices are 0, 2 and 4.
        lockOf(bought - 1)->OnUpgradeClick();
        Frames(2);
        EXPECT_EQ(Farm().GetDecorationInfo(FarmDecorationType::Road)->Level(), bought);
    }
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 10 - 2 - 4);
    // Parts 0 to 2 are now visible and 3 to 8 are not.
    for (int part = 0; part < 9; ++part) EXPECT_EQ(parts[part]->tr->activeSelf(), part < 3) << part;
    ASSERT_NE(lockOf(3), nullptr);
    EXPECT_TRUE(lockOf(3)->lockModel->activeSelf());
    EXPECT_EQ(lockOf(4), nullptr);
    // Part 4 costs 6 with 4 held: offered for a rewarded video instead.
    EXPECT_FALSE(lockOf(3)->btnUpgrade->gameObject()->activeSelf());
    EXPECT_TRUE(lockOf(3)->btnAD->gameObject()->activeSelf());
    // The parts of a bought road piece drop back to their place.
    Seconds(1.0);
    // By now the drop has ended, and each piece rests at its local height of 0.06.
    for (eng::GameObject* piece : parts[2]->pieceList) EXPECT_NEAR(piece->transform().localPosition().y, 0.06f, 1e-4);
}

TEST_F(FarmSceneTest, PensShowTheirAnimalsAndReadyOneProductEvery15Seconds) {
    BuildChickens(3);
    StartFarm();
    auto& animals = PenView(AnimalType::Chicken).animalList;
    for (size_t i = 0; i < animals.size(); ++i) EXPECT_EQ(animals[i]->tr->activeSelf(), i < 3) << i;
    EXPECT_FALSE(PenView(AnimalType::Cow).animalList[0]->tr->activeSelf());
    Frames(1);
    // The first product is ready after a single frame, without waiting out an interval.
    EXPECT_EQ(ReadyCount(AnimalType::Chicken), 1);
    // 14.5 s is just short of the interval, and one more second takes the total to 15.5 s, past
    // it.
    Seconds(14.5, 0.1);
    EXPECT_EQ(ReadyCount(AnimalType::Chicken), 1);
    Seconds(1.0, 0.1);
    EXPECT_EQ(ReadyCount(AnimalType::Chicken), 2);
    Seconds(30, 0.1);
    // The intervals at 30 and 45 s have both passed, but the third animal was made ready at 30 s
    // and there is no fourth to serve.
    EXPECT_EQ(ReadyCount(AnimalType::Chicken), 3);  // every shown animal is ready, no more
    EXPECT_EQ(ReadyCount(AnimalType::Cow), 0);
    // A laid egg lies behind its chicken, where the worker faces.
    for (auto& animal : animals) {
        if (!animal->isReadyCollect) continue;
        EXPECT_TRUE(animal->eggTr && animal->eggTr->activeSelf());
        EXPECT_GT(glm::length(animal->GetCollectPos() - animal->tr->transform().position()), 0.5f);
    }
}

TEST_F(FarmSceneTest, AHiredWorkerCollectsCarriesAndSellsWhatWasCredited) {
    BuildChickens(3);
    Factories().secondIncome = 20;
    // Set after BuildChickens, since buying animals rebases the income and would overwrite it.
    Pen(AnimalType::Chicken).SetIncome(20);
    StartFarm();
    Send::SendMsg(SendType::ShowFarm, {true});
    FarmCharAIProxy& figure = Figure(0);
    EXPECT_FALSE(figure.gameObject()->activeSelf());
    Farm().GetAIInfo(0)->Upgrade();  // free hire
    // The figure appears within the upgrade call itself, before any frame runs, so its starting
    // place and first target can be checked exactly.
    EXPECT_TRUE(figure.gameObject()->activeSelf());
    eng::Vec3 spawn = View().aiCtrl->spawnPoint;
    EXPECT_LT(glm::length(figure.transform().position() - spawn), 1e-3f);
    EXPECT_EQ(figure.aiState, AIState::Walk);
    EXPECT_LT(glm::length(figure.target - (spawn + eng::Vec3(0, 0, 5))), 1e-4f);
    // Walk in, idle, claim the pen, work at its ready animals while the 60-s job runs.
    bool collected = false, jobDone = false, carried = false, sold = false;
    double credited = 0;
    // At most 1800 steps of 0.1 s, or 180 s, which leaves room for the walks around the 60-second
    // job.
    for (int step = 0; step < 1800 && !sold; ++step) {
        Frames(1, 0.1);
        // The flag latches, because the state is seen only in passing and would be missed by a
        // check after the loop.
        collected |= figure.aiState == AIState::InCollect;
        if (!jobDone && Farm().GetAIInfo(0)->GetProgress() >= 1) {
            jobDone = true;
            // The pile is read at the first sight of a finished job, before the income is raised.
            // A figure that worked out its load anew would then bring 500 x 60 x 1.8 = 54000
            // instead of 2160.
            credited = Farm().rewardCash.Value();
            // A purchase before the figure sets off raises the pen's income; the box keeps the credited amount.
            Pen(AnimalType::Chicken).SetIncome(500);
        }
        if (figure.aiState == AIState::InSale && !carried) {
            carried = true;
            EXPECT_TRUE(figure.cartonTr->activeSelf());
            EXPECT_LT(glm::length(figure.transform().position() - View().salePoint->transform().position()), 0.3f);
        }
        // Idle also occurs before the job, so it counts as sold only after the figure has been
        // seen at the sale.
        sold = carried && figure.aiState == AIState::Idle;
    }
    ASSERT_TRUE(collected);
    ASSERT_TRUE(sold);
    EXPECT_DOUBLE_EQ(credited, 20 * 60 * static_cast<double>(1.8f));
    // The view's pile must match the model's, which shows that the delivery was neither lost nor
    // paid twice.
    EXPECT_DOUBLE_EQ(View().rewardCash, credited);
    EXPECT_DOUBLE_EQ(Farm().rewardCash.Value(), credited);
    EXPECT_FALSE(figure.cartonTr->activeSelf());
    EXPECT_TRUE(PenView(AnimalType::Chicken).CanUse());  // released for the next search
}

TEST_F(FarmSceneTest, AWanderingWorkerThatClaimsAPenFreesItsWorkPoint) {
    StartFarm();
    Farm().GetAIInfo(0)->Lv = 1;
    View().aiCtrl->Refresh();
    FarmCharAIProxy& figure = Figure(0);
    // Standing idle on a wander point it has taken.
    eng::Vec3 point = View().aiCtrl->pointList[0];
    // The list and the target have to name the same point, since this builds by hand the state of
    // a figure that has wandered there and holds the place.
    View().aiCtrl->inUsePointList = {point};
    figure.Teleport(point);
    figure.target = point;
    figure.ChangeState(AIState::Idle);
    BuildChickens(1);
    // The pen was bought after the scene was built, so this message tells the views about its
    // animals.
    Send::SendMsg(SendType::FarmAnimalUpgrade, {1, 1});
    Frames(1);  // a product is ready
    // Ending the idle time by hand makes the figure look for work on the next frame.
    figure.curTime = figure.idleTime;
    Frames(1);
    EXPECT_EQ(figure.animalView, &PenView(AnimalType::Chicken));
    // Claiming the pen must give the wander point back, or it would stay blocked for the other
    // figures.
    EXPECT_TRUE(View().aiCtrl->inUsePointList.empty());
    // Every point taken: a figure finds no free one.
    View().aiCtrl->inUsePointList = View().aiCtrl->pointList;
    eng::Vec3 pos;
    // With no point left the search reports failure, so the position is not to be used.
    EXPECT_FALSE(View().aiCtrl->RandomTarget(pos, true));
}

TEST_F(FarmSceneTest, TheSalePointPaysItsPilesAndFliesTheirIcons) {
    StartFarm();
    std::vector<std::pair<CurrencyType, int>> flights;
    // Records the currency and the third field of each message; the list keeps the order, so cash
    // must fly before diamonds.
    BroadcastCallBack cb(this, &flights, [&](const Payload& p) {
        flights.push_back({PayloadValue<CurrencyType>(p, 0, "ShowFlyCoin"), PayloadValue<int>(p, 2, "ShowFlyCoin")});
    });
    Send::RegisterMsg(SendType::ShowFlyCoin, cb);
    Farm().AddReward(1000, 25);
    // The model and the view are credited separately: the first holds what is paid out, the second
    // decides what the sale point shows.
    View().AddReward(1000, 25);
    EXPECT_TRUE(View().btnCollect->gameObject()->activeSelf());
    double gold = CurrencyMgr::Instance().Gold();
    double diamonds = CurrencyMgr::Instance().Diamond();
    View().OnCollectClick();
    Send::UnregisterMsg(SendType::ShowFlyCoin, cb);
    EXPECT_EQ(CurrencyMgr::Instance().Gold(), gold + 1000);
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), diamonds + 25);
    EXPECT_EQ(Farm().rewardCash.Value(), 0);
    EXPECT_EQ(Farm().rewardDiamond.Value(), 0);
    // Both flights carry 10 although 1000 and 25 are paid, so this number is not the amount.
    EXPECT_EQ(flights, (std::vector<std::pair<CurrencyType, int>>{{CurrencyType::Cash, 10}, {CurrencyType::Diamond, 10}}));
    EXPECT_FALSE(View().btnCollect->gameObject()->activeSelf());
    // Diamonds alone do not show the button.
    View().AddReward(0, 1);
    EXPECT_FALSE(View().btnCollect->gameObject()->activeSelf());
    EXPECT_TRUE(View().diamondModeList[0]->activeSelf());
}

TEST_F(FarmSceneTest, TheOldFarmModeCollectsATappedFullBar) {
    // The switch is set before the scene is built, so the pen comes up with its money bar.
    JsonMgr::Instance().jsonInfo.new_farm_enable = false;
    BuildChickens(2);
    Pen(AnimalType::Chicken).SetIncome(10);
    StartFarm();
    FarmAnimalView& pen = PenView(AnimalType::Chicken);
    EXPECT_TRUE(pen.getMoneyUI->activeSelf());
    double gold = CurrencyMgr::Instance().Gold();
    pen.OnCollectClick();
    EXPECT_EQ(CurrencyMgr::Instance().Gold(), gold);  // not full: nothing paid
    // 61 s on the wall clock is just over the 60 s the bar needs. The scene time that follows lets
    // the view notice it.
    wall->Advance(61);
    Seconds(1.1);
    EXPECT_TRUE(pen.canCollect);
    pen.OnCollectClick();
    EXPECT_NEAR(CurrencyMgr::Instance().Gold() - gold, 10 * 60 * 1.8, 0.5);
    // 20 s is longer than the 15-second interval of the new mode, so a product would have appeared
    // by now if that timer ran here.
    Seconds(20, 0.1);
    EXPECT_EQ(ReadyCount(AnimalType::Chicken), 0);  // no ready products in this mode
}

}  // namespace

namespace {

TEST_F(FarmSceneTest, DragsPanTheFarmCameraTurnedBy45DegreesWithinItsBounds) {
    StartFarm();
    Send::SendMsg(SendType::ShowFarm, {true});
    Frames(2);
    eng::Vec3 home = View().defaultCameraPos;
    EXPECT_GE(home.x, 10);
    EXPECT_LE(home.x, 45);
    // The whole screen width: up to 15 units (the release frame's last move is not followed),
    // turned by 45 degrees about the vertical axis, so -x and -z alike.
    scripted->Drag(0, 667, 750, 667, 0.2);
    Seconds(0.3);
    // The drag is measured on targetPos, the place the camera is heading for, since the camera
    // itself arrives later.
    float dx = View().targetPos.x - home.x, dz = View().targetPos.z - home.z;
    EXPECT_NEAR(dx, dz, 1e-3f);
    // 15 units turned by 45 degrees give about 10.61 on each axis. The lower limit of 85 percent,
    // about 9.02, leaves room for the release frame.
    EXPECT_LT(dx, -0.85f * 15 * std::cos(glm::radians(45.0f)));
    EXPECT_GE(dx, -15 * std::cos(glm::radians(45.0f)) - 1e-3f);
    EXPECT_FLOAT_EQ(View().targetPos.y, home.y);
    // The camera trails its target, so it gets two seconds to close the gap.
    Seconds(2);
    EXPECT_LT(glm::length(View().m_camera->transform().position() - View().targetPos), 0.05f);
    // Far drags stop at the bounds; the height never changes.
    for (int i = 0; i < 4; ++i) {
        // Four long diagonal drags ask for more travel than the bounds allow, so the target has to
        // end up held by them.
        scripted->Drag(0, 1300, 750, 0, 0.2);
        Seconds(0.3);
    }
    EXPECT_GE(View().targetPos.x, 10 - 1e-4f);
    EXPECT_GE(View().targetPos.z, -60 - 1e-4f);
    EXPECT_LE(View().targetPos.z, -25 + 1e-4f);
    EXPECT_FLOAT_EQ(View().m_camera->transform().position().y, home.y);
}

TEST_F(FarmSceneTest, AnUnbuiltPenOffersItsVideoUnlockOnlyWhenItsPriceCannotBePaid) {
    // Road, chicken pen and cow line are all in place, which leaves the price as the only thing
    // that decides between the two buttons.
    Farm().GetDecorationInfo(FarmDecorationType::Road)->Lv = 5;
    Pen(AnimalType::Chicken).Upgrade(true);
    Floor(11).Upgrade(true, true, false);  // a cow line
    StartFarm();
    FarmAnimalView& cow = PenView(AnimalType::Cow);
    struct Case {
        double diamonds;
        bool buy, video;
    };
    // The price is 6: with 5 held only the video is offered, with exactly 6 only the purchase. The
    // buttons are checked right after the balance changes, with no frame between.
    for (Case c : {Case{5, false, true}, Case{6, true, false}}) {
        CurrencyMgr::Instance().SetDiamond(c.diamonds);
        EXPECT_EQ(cow.btnUpgrade->gameObject()->activeSelf(), c.buy) << c.diamonds;
        EXPECT_EQ(cow.btnAD->gameObject()->activeSelf(), c.video) << c.diamonds;
    }
    EXPECT_EQ(cow.txtCost->text(), "UNLOCK");
    cow.OnADClick();  // the video completes at once here: a free unlock
    EXPECT_EQ(Pen(AnimalType::Cow).Lv(), 1);
    EXPECT_TRUE(cow.animalList[0]->tr->activeSelf());
    // The sheep pen waits for the road.
    EXPECT_FALSE(PenView(AnimalType::Sheep).btnUpgrade->gameObject()->activeSelf());
    // A pen still locked by its conditions offers neither button: the road is at 5 and the sheep
    // pen needs 8.
    EXPECT_FALSE(PenView(AnimalType::Sheep).btnAD->gameObject()->activeSelf());
}

}  // namespace

namespace {

TEST_F(FarmSceneTest, TheBookKeepsOneHiddenTemplatePerAnimalModel) {
    eng::GameObject* sheep = FarmBookMgr::Instance().GetModelTemplate("Sheep", "Sheep_3");
    ASSERT_NE(sheep, nullptr);
    // A second request must return the same object, so callers share one template and do not pile
    // up copies.
    EXPECT_EQ(FarmBookMgr::Instance().GetModelTemplate("Sheep", "Sheep_3"), sheep);
    EXPECT_FALSE(sheep->activeSelf());
    // The template hangs under a common pool object and stays inactive, so it is not seen in the
    // scene.
    EXPECT_EQ(sheep->parent()->name(), "FarmBookPool");
    EXPECT_NE(FarmBookMgr::Instance().GetModelTemplate("Cow", "Cow_3"), sheep);
    // An unknown model yields null, which callers have to expect.
    EXPECT_EQ(FarmBookMgr::Instance().GetModelTemplate("Cow", "Cow_99"), nullptr);  // no such template: logged
}

}  // namespace
