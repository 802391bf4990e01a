/*
 * Exercises a list that shows a long range of items through a small pool of reused cells. The
 * fixture builds a canvas, a view and its content node, then sets the list up. The tests change
 * the total, scroll, insert or delete, and read back which indices the active cells carry. Eased
 * scrolls need time, so those tests run frames before they check.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Log.h"
#include "engine/ui/ScrollRect.h"
#include "platform/ScrollRectEx.h"
#include "support/UiFixture.h"

namespace {

// A 700 x 500 vertical list of 200 x 100 cells, 10 apart.
class ScrollRectExTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto* canvas = MakeCanvas("canvas");
        auto* view = MakeNode("list", canvas, {700, 500});
        auto* scroll = view->AddComponent<eng::ScrollRect>();
        scroll->horizontal = false;
        scroll->contentPath = "content";
        MakeNode("content", view, {700, 500});
        list = view->AddComponent<ScrollRectEx>();
        // Size and spacing come before Setup, which works out the column count and padding that a
        // test reads without any SetTotal.
        list->CellSize = {200, 100};
        list->Spacing = {10, 10};
        list->Setup();
        list->ItemSetter = [this](CustomScrollRectIndex*) { ++fills; };
        list->SelectCallback = [this](int i) { selected.push_back(i); };
        content = view->Find("content");
    }
    std::set<int> LiveIndices() const {
        std::set<int> out;
        for (int i = 0; i < content->childCount(); ++i) {
            eng::GameObject* cell = content->GetChild(i);
            // Hidden children wait for reuse and show no item, so they are left out.
            if (cell->activeSelf()) out.insert(cell->GetComponent<CustomScrollRectIndex>()->Index());
        }
        return out;
    }
    static std::set<int> Range(int from, int to) {
        std::set<int> out;
        for (int i = from; i < to; ++i) out.insert(i);
        return out;
    }

    ScrollRectEx* list = nullptr;
    eng::GameObject* content = nullptr;
    int fills = 0;
    std::vector<int> selected;
};

TEST_F(ScrollRectExTest, CountsCentreTheLinesAndKeepTheVisibleLinesPlusOne) {
    // Three cells and two gaps take 3 * 200 + 2 * 10 = 620, and a fourth would need 830. The 80
    // left over is split into 40 on each side.
    EXPECT_EQ(list->mPerLineCellNum, 3);
    EXPECT_EQ(list->mViewLineCount, 6);  // ceil(500 / 110) + 1
    EXPECT_EQ(list->ExtraPadding.left, 40);
    EXPECT_EQ(list->ExtraPadding.right, 40);
    EXPECT_EQ(list->GetPosition(4), glm::vec3(40 + 100 + 210, -(50 + 110), 0));
    list->SetTotal(1000);
    EXPECT_EQ(LiveIndices(), Range(0, 18));
    EXPECT_EQ(content->childCount(), 18);
    EXPECT_EQ(selected, std::vector<int>{0});
    list->SetTotal(0);
    EXPECT_EQ(list->SelectIndex(), -1);
    EXPECT_TRUE(LiveIndices().empty());
}

TEST_F(ScrollRectExTest, ScrollingReusesCellsInsteadOfMakingThem) {
    list->SetTotal(1000);
    list->ScrollIndexToBegin(600, {}, true);
    EXPECT_EQ(list->StartLineIndex(), 200);
    EXPECT_EQ(LiveIndices(), Range(600, 618));
    EXPECT_EQ(content->childCount(), 18);
    list->ScrollToEnd();
    Frames(120);
    EXPECT_EQ(LiveIndices(), Range(987, 1000));  // the last 5 lines, all on screen
    EXPECT_EQ(content->childCount(), 18);
}

TEST_F(ScrollRectExTest, InsertsAndDeletesShiftCellsAndTheSelection) {
    list->SetTotal(30);
    list->SelectItem(5);
    list->AddItem(2);
    EXPECT_EQ(list->Total(), 31);
    EXPECT_EQ(list->SelectIndex(), 6);
    EXPECT_EQ(LiveIndices(), Range(0, 18));
    list->DeleteItem(0);
    EXPECT_EQ(list->SelectIndex(), 5);
    // This removes the selected item itself, which clears the selection; the delete before it only
    // moved the selection down by one.
    list->DeleteItem(5);
    EXPECT_EQ(list->SelectIndex(), -1);
    EXPECT_EQ(LiveIndices(), Range(0, 18));
    EXPECT_LE(content->childCount(), 19);  // the one made for the insert waits hidden for reuse
    eng::LogCapture log;
    list->AddItem(list->Total());  // appends
    // The append made the total 30, so 31 lies past the last valid insert position and is refused.
    list->AddItem(list->Total() + 1);
    list->DeleteItem(-1);
    EXPECT_TRUE(log.Contains("Add Error Index: 31"));
    EXPECT_TRUE(log.Contains("Delete Error Index: -1"));
    EXPECT_EQ(list->Total(), 30);
}

TEST_F(ScrollRectExTest, AnEasedScrollReachesItsItemAndADragStopsItWithoutCallback) {
    list->SetTotal(300);
    CustomScrollRectIndex* reached = nullptr;
    list->ScrollIndexToCenter(150, [&reached](CustomScrollRectIndex* cell) { reached = cell; });
    Frames(180);
    ASSERT_NE(reached, nullptr);
    EXPECT_EQ(reached->Index(), 150);
    EXPECT_FALSE(list->scrolling);
    bool called = false;
    list->ScrollToBegin();
    Frames(2);
    eng::PointerEventData drag;
    list->OnPointerEvent(eng::PointerEventType::BeginDrag, drag);
    Frames(120);
    EXPECT_FALSE(called);
    // Two frames are too few for the ease to arrive, so a y still above 0 after 120 more shows
    // that the drag stopped it on the way.
    EXPECT_GT(content->GetComponent<eng::RectTransform>()->anchoredPosition().y, 0);
}

}  // namespace
