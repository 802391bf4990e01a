/*
 * Fills the log past what its book can hold, opens the viewer on it and reads the last cell back
 * as text. The check is that the list counts every kept line while creating cells for a screenful.
 */
#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "platform/PlatformManager.h"
#include "platform/PlatformOverlayView.h"
#include "platform/ScrollRectEx.h"
#include "support/UiFixture.h"

namespace {

class LogViewerTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        eng::Resources::Of(*runtime).SetRoot(GAME_DATA_DIR);
        runtime->Set<PlatformView>(std::make_shared<PlatformOverlayView>());
    }
    static std::string LastShown(ScrollRectEx& list) {
        CustomScrollRectIndex* cell = list.GetItem(list.Total() - 1);
        auto* text = cell ? cell->gameObject()->GetComponentInChildren<eng::Text>() : nullptr;
        return text ? text->text() : "";
    }
};

// The viewer lists the whole book with cells only for the lines on screen, and follows new lines.
TEST_F(LogViewerTest, ListsEveryLineWithFewCellsAndFollowsNewLines) {
    // The front is fetched before the loop because it collects log lines from the moment it
    // exists. Of the 700 written, the newest 500 remain, so index 499 is the last.
    PlatformManager& front = PlatformManager::Instance();
    for (int i = 0; i < 700; ++i) eng::Log::Info("line " + std::to_string(i));
    front.openLogView();
    Frames(120);
    ASSERT_NE(front.logScrollView(), nullptr);
    ScrollRectEx& list = *front.logScrollView();
    EXPECT_EQ(list.Total(), 500);
    EXPECT_LE(list.LiveCount(), list.mViewLineCount);
    EXPECT_LT(list.LiveCount(), 30);
    std::string newest = front.logBook().At(499);
    // A stored line ends in a line break that the cell leaves out.
    EXPECT_EQ(LastShown(list) + "\n", newest);  // opened at the newest line
    eng::Log::Info("one more");
    Frames(1);
    EXPECT_NE(LastShown(list).find("]:one more"), std::string::npos);
}

}  // namespace
