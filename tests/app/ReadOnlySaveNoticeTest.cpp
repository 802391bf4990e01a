#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ReadOnlySaveNotice.h"
#include "engine/store/MemoryPrefStore.h"
#include "framework/startup/GameStateMgr.h"
#include "support/EngineFixture.h"
#include "support/PlatformFixture.h"

namespace {

// A store whose writes fail while the test says so.
class FailingStore : public eng::MemoryPrefStore {
public:
    bool writeFailing() const override { return failing; }
    bool failing = false;
};

class ReadOnlySaveNoticeTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto owned = std::make_unique<FailingStore>();
        store = owned.get();
        runtime->SetStore(std::move(owned));
        tip = std::make_shared<FakeGameTip>();
        runtime->Set<GameTip>(tip);
        GameStateMgr::Instance().curState = GameState::Loading;
    }
    // Polls once with the store failing or not.
    std::vector<std::string> PollWith(ReadOnlySaveNotice& notice, bool failing) {
        store->failing = failing;
        tip->shown.clear();
        notice.Poll(*runtime);
        return tip->shown;
    }
    FailingStore* store = nullptr;
    std::shared_ptr<FakeGameTip> tip;
};

using Shown = std::vector<std::string>;

}  // namespace

// The player hears once when progress stops being written and once when it is written again,
// from the main screen on; a start notice comes first.
TEST_F(ReadOnlySaveNoticeTest, WriteFailuresAreToldOnceEachWayOnTheMainScreen) {
    ReadOnlySaveNotice notice(nullptr);
    EXPECT_EQ(PollWith(notice, true), Shown{}) << "not before the main screen";
    GameStateMgr::Instance().curState = GameState::Main;
    EXPECT_EQ(PollWith(notice, true), Shown{ReadOnlySaveNotice::kWriteFailing});
    EXPECT_EQ(PollWith(notice, true), Shown{});
    EXPECT_EQ(PollWith(notice, false), Shown{ReadOnlySaveNotice::kWritingAgain});
    EXPECT_EQ(PollWith(notice, false), Shown{});
    EXPECT_EQ(PollWith(notice, true), Shown{ReadOnlySaveNotice::kWriteFailing});

    ReadOnlySaveNotice readOnly(ReadOnlySaveNotice::kReadOnly);
    EXPECT_EQ(PollWith(readOnly, false), Shown{ReadOnlySaveNotice::kReadOnly});
    EXPECT_EQ(PollWith(readOnly, false), Shown{});
}
