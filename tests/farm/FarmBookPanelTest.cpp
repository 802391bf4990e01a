/*
 * Drives the farm book's two panels through their own buttons and checks the records, pages,
 * models and positions that result. The fixture records five variants before the window opens, so
 * the tests share one known book: chickens 1, 3 and 5, cow 2 and sheep 4. Expected cells, the
 * badge number and the preview order all follow from that seeding and its order. Page turns and
 * slides take time, so a test steps the clock before it reads a finished state, and reads at once
 * where the point is that input waits. The last test sends real pointer drags to see whether the
 * farm camera moves.
 */
#include <gtest/gtest.h>

#include "economy/WorldMgr.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "farm/FarmBookGroup.h"
#include "farm/FarmBookInfo.h"
#include "farm/FarmBookMgr.h"
#include "farm/book/FarmBookPanel.h"
#include "farm/book/FarmBookShowPanel.h"
#include "farm/windows/FarmWindow.h"
#include "farm/windows/FarmWindows.h"
#include "framework/bus/Send.h"
#include "framework/views/TavoUIObject3D.h"
#include "framework/window/UIRootTwoD.h"
#include "framework/window/WindowMgr.h"
#include "mainui/MsgTipWindow.h"
#include "tests/farm/FarmSceneFixture.h"

namespace {

// The farm window open on the shipped template, with a few variants in the book.
class FarmBookPanelTest : public FarmSceneFixture {
protected:
    void SetUp() override {
        FarmSceneFixture::SetUp();
        UseFarmWindows();
        // Init runs just when no groups exist yet, so groups built earlier are kept.
        if (Book().groupDic.empty()) Book().Init();
        StartFarm();
        // The order matters: variants take slots as they are found, so chickens 1, 3 and 5 land in
        // cells 0, 1 and 2. Recording before the window opens also gives the badge its five.
        for (int id : {1, 3, 5}) Book().CheckCanUnlock(AnimalType::Chicken, id);
        Book().CheckCanUnlock(AnimalType::Cow, 2);
        Book().CheckCanUnlock(AnimalType::Sheep, 4);
        WindowMgr::Instance().OpenWindow("FarmWindow");
        Frames(2);
    }
    static FarmBookMgr& Book() { return FarmBookMgr::Instance(); }
    static FarmBookPanel& Panel() { return *FarmWindow::Instance()->bookPanel; }
    static FarmBookShowPanel& Show() { return *FarmWindow::Instance()->showPanel; }
    // An object's centre in script coordinates (top-left origin, y down).
    static glm::vec2 ScreenCentre(eng::GameObject& object) {
        // The rect is in the object's own space, so its centre still has to go through ToPixels
        // before it can serve as a pointer position.
        glm::vec2 c = object.GetComponent<eng::RectTransform>()->rect().center();
        glm::vec4 p = eng::UISystem::ToPixels(object) * glm::vec4(c, 0, 1);
        return {p.x, p.y};
    }
    // How far a drag from a point moves the farm camera's target.
    float PanOfDragFrom(glm::vec2 at) {
        // Measures 200 pixels left and 100 up, then waits 0.3 seconds so that movement following
        // the release counts too. A result of exactly 0 means the camera target never received the
        // drag.
        eng::Vec3 before = View().targetPos;
        scripted->Drag(at.x, at.y, at.x - 200, at.y - 100, 0.2);
        Seconds(0.3);
        return glm::length(View().targetPos - before);
    }
    static int ShownCells() {
        int n = 0;
        // Reads the cell's own active flag, not its parents', so the count also works while the
        // book is closed.
        for (auto& cell : Panel().viewList) n += cell->go->activeSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(FarmBookPanelTest, PagesOfTheGroupAndTheirCells) {
    FarmBookPanel& book = Panel();
    ASSERT_EQ(book.cellsPerPage(), 8);
    EXPECT_FALSE(book.showBook);
    EXPECT_FALSE(book.btnClose->gameObject()->activeSelf());
    // Chickens: the three records unlocked and shown in 3D, the rest locked.
    FarmBookView& first = *book.viewList[0];
    EXPECT_FALSE(first.lockTr->activeSelf());
    ASSERT_TRUE(first.uiObjDic.at(AnimalType::Chicken)->gameObject()->activeSelf());
    EXPECT_EQ(first.uiObjDic.at(AnimalType::Chicken)->modelName(), "Chicken_1");
    EXPECT_FALSE(first.uiObjDic.at(AnimalType::Cow)->gameObject()->activeSelf());
    // Cell 2 shows variant 5: cells follow the slot order, not the variant number.
    EXPECT_EQ(book.viewList[2]->uiObjDic.at(AnimalType::Chicken)->modelName(), "Chicken_5");
    EXPECT_TRUE(book.viewList[3]->lockTr->activeSelf());
    // Cows: 30 slots make four pages; the last shows six cells.
    book.ChangeAnimal(AnimalType::Cow);
    ASSERT_EQ(book.curGroup->maxCount, 30);
    // 30 slots at 8 per page round up to 4 pages, and the last holds 30 - 24 = 6.
    EXPECT_EQ(book.maxPage, 4);
    EXPECT_EQ(book.viewList[0]->uiObjDic.at(AnimalType::Cow)->modelName(), "Cow_2");
    book.btnPre->onClick.Invoke();  // from page 1 back round to the last
    EXPECT_EQ(book.curPage, 4);
    EXPECT_TRUE(book.inMove);
    // A turn runs: page buttons and cell taps wait.
    book.btnNext->onClick.Invoke();
    EXPECT_EQ(book.curPage, 4);
    // Half way through the turn the cells already belong to the new page, while inMove still
    // blocks input until about half a second has passed.
    Seconds(0.25);
    EXPECT_EQ(ShownCells(), 6);
    Seconds(0.25);
    EXPECT_FALSE(book.inMove);
    // Next on page 4 wraps to page 1. curPage changes at the press, before the turn has played.
    book.btnNext->onClick.Invoke();
    EXPECT_EQ(book.curPage, 1);
    book.viewList[0]->button->onClick.Invoke();  // during the turn: no preview
    EXPECT_FALSE(Show().bgTr->activeSelf());
    Seconds(0.5);
    EXPECT_EQ(ShownCells(), 8);
    // The turn moves the cells' parent sideways. It has to end back at x 0, or each later turn
    // would start from a shifted place.
    EXPECT_NEAR(book.viewParent->GetComponent<eng::RectTransform>()->anchoredPosition().x, 0.0f, 1e-3f);
}

TEST_F(FarmBookPanelTest, OpeningClearsTheBadgeAndANewRecordRaisesItAtOnce) {
    FarmBookPanel& book = Panel();
    EXPECT_TRUE(book.tipTr->activeSelf());
    // Five records from SetUp, counted across the three animals.
    EXPECT_EQ(book.txtTip->text(), "5");
    glm::vec2 closed = book.bookBg->anchoredPosition();
    book.btnBook->onClick.Invoke();
    EXPECT_FALSE(book.tipTr->activeSelf());
    EXPECT_EQ(Book().CanUnlockCount, 0);
    Seconds(0.3);
    // The slide ends exactly 730 above the closed position, so the comparison needs no tolerance.
    EXPECT_EQ(book.bookBg->anchoredPosition(), closed + glm::vec2(0, 730));
    EXPECT_TRUE(book.btnClose->gameObject()->activeSelf());
    // Chicken 6 is the fourth chicken found and takes cell 3. No frame runs before the checks, so
    // the open book has to refresh within this call.
    Book().CheckCanUnlock(AnimalType::Chicken, 6);
    EXPECT_TRUE(book.tipTr->activeSelf());
    EXPECT_EQ(book.txtTip->text(), "1");
    EXPECT_EQ(book.viewList[3]->uiObjDic.at(AnimalType::Chicken)->modelName(), "Chicken_6");
    EXPECT_FALSE(book.viewList[3]->lockTr->activeSelf());
    book.btnClose->onClick.Invoke();
    Seconds(0.3);
    EXPECT_EQ(book.bookBg->anchoredPosition(), closed);
    // Once the slide down has ended the cells are switched off as well.
    EXPECT_FALSE(book.viewParent->activeSelf());
}

TEST_F(FarmBookPanelTest, ATabOfALockedWorldShowsItsLockAndIgnoresTaps) {
    FarmBookPanel& book = Panel();
    FarmBookBtn& cow = *book.btnList[1];
    ASSERT_EQ(cow.animalType, AnimalType::Cow);
    WorldInfo* world = WorldMgr::Instance().GetInfo(WorldMgr::Instance().GetFactoryWorld(2));
    // Without a world entry the tab has to look locked too, so the lock checks below run in both
    // cases and the skip comes after them.
    if (world) world->m_worldUnlock = false;
    book.RefreshTabs();
    EXPECT_TRUE(cow.imgLock->activeSelf());
    EXPECT_FALSE(cow.imgIcon->gameObject()->activeSelf());
    cow.btnUnactive->onClick.Invoke();
    EXPECT_EQ(book.curAnimal, AnimalType::Chicken);
    if (!world) GTEST_SKIP() << "no world table here";
    world->m_worldUnlock = true;
    // The flag was written directly, so the tabs are refreshed by hand to pick it up.
    book.RefreshTabs();
    EXPECT_FALSE(cow.imgLock->activeSelf());
    cow.btnUnactive->onClick.Invoke();
    EXPECT_EQ(book.curAnimal, AnimalType::Cow);
    // The chosen tab hides its inactive button and the previous one gets its button back.
    EXPECT_FALSE(cow.btnUnactive->gameObject()->activeSelf());
    EXPECT_TRUE(book.btnList[0]->btnUnactive->gameObject()->activeSelf());
}

TEST_F(FarmBookPanelTest, ThePreviewStepsThroughEveryRecordAndTurnsByDragging) {
    FarmBookPanel& book = Panel();
    book.viewList[1]->button->onClick.Invoke();  // Chicken 3
    FarmBookShowPanel& show = Show();
    ASSERT_TRUE(show.bgTr->activeSelf());
    // Preview pages count from 0 and run through all animals in one list, so Chicken 3 is page 1
    // and maxPage is the last index: five records give 4.
    EXPECT_EQ(show.curPage, 1);
    EXPECT_EQ(show.maxPage, 4);  // three chickens, a cow, a sheep
    ASSERT_NE(show.curView, nullptr);
    EXPECT_EQ(show.curView->animalView->modelName(), "Chicken_3");
    EXPECT_EQ(show.curView->productView->modelName(), "Egg_3");
    EXPECT_FALSE(show.viewList[1].animalView->gameObject()->activeSelf());
    // A drag of the whole screen width to the left turns it by 375 degrees.
    eng::PointerEventData data;
    data.position = {750, 600};
    show.OnPointerDown(data);
    // Ten steps of 75 pixels cover 750, and 375 degrees over that width is half a degree per
    // pixel. The angle adds up past 360 without wrapping.
    for (float x = 750; x > 0; x -= 75) {
        data.position = {x - 75, 600};
        show.OnDrag(data);
    }
    EXPECT_NEAR(show.rotEuler.y, 375.0f, 1e-3f);
    EXPECT_NEAR(show.curView->animalView->rotation().y, 375.0f, 1e-3f);
    // Next to the sheep, the last record, then round to the first chicken.
    for (int k = 0; k < 3; ++k) show.btnNext->onClick.Invoke();
    EXPECT_EQ(show.curAnimalType, AnimalType::Sheep);
    EXPECT_EQ(show.curView->animalView->modelName(), "Sheep_4");
    EXPECT_EQ(show.curView->productView->modelName(), "Wool_4");
    // Changing the record drops the turn made by the drag, so the next model starts facing front.
    EXPECT_EQ(show.rotEuler, glm::vec3(0.0f));
    show.btnNext->onClick.Invoke();
    EXPECT_EQ(show.curAnimalType, AnimalType::Chicken);
    EXPECT_EQ(show.animalID, 1);
    // Back from page 0 wraps to page 4, where the sheep's id is 4.
    show.btnPre->onClick.Invoke();
    EXPECT_EQ(show.animalID, 4);
    show.btnClose->onClick.Invoke();
    EXPECT_FALSE(show.bgTr->activeSelf());
}

TEST_F(FarmBookPanelTest, DragsOnTheBookAndItsPreviewLeaveTheFarmCameraAlone) {
    Send::SendMsg(SendType::ShowFarm, {true});
    Frames(2);
    auto* ui = runtime->Get<eng::UISystem>();
    ASSERT_NE(ui, nullptr);
    glm::vec2 ground{375, 620};
    // The UI query counts y from the bottom of the 1334 high screen, the drag script from the top.
    // If this point lay on UI, the comparison with the drags below would prove nothing.
    ASSERT_FALSE(ui->IsPointerOverUI({ground.x, 1334 - ground.y}));
    EXPECT_GT(PanOfDragFrom(ground), 1.0f);
    FarmBookPanel& book = Panel();
    book.btnBook->onClick.Invoke();
    Seconds(0.3);
    EXPECT_EQ(PanOfDragFrom(ScreenCentre(*book.viewList[5]->go)), 0.0f);
    book.viewList[0]->button->onClick.Invoke();
    ASSERT_TRUE(Show().bgTr->activeSelf());
    EXPECT_EQ(PanOfDragFrom(ScreenCentre(*Show().bgTr)), 0.0f);
    Show().btnClose->onClick.Invoke();
    book.btnClose->onClick.Invoke();
    Seconds(0.3);
    // With preview and book both closed the same ground drag pans again, so neither keeps hold of
    // the pointer.
    EXPECT_GT(PanOfDragFrom(ground), 1.0f);
}

}  // namespace
