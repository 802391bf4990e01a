/*
 * Checks the window that pays for time away, from the length of absence that opens it to what its
 * three buttons pay, and the window shown when the whole game is complete. SetUp puts real windows
 * on a renderer that draws nothing and swaps in a video adapter and a toast recorder, so a test
 * can press buttons and then read the wallet, sounds, toasts and coin messages. ComeBackAfter
 * plays one absence by saving, moving the wall clock and resuming. The UI system and the window
 * types must be in place before the game starts and an absence can open anything.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "economy/AcNumMgr.h"
#include "economy/CurrencyType.h"
#include "economy/GameClearWindow.h"
#include "economy/OfflineWindow.h"
#include "economy/OfflineWindowModel.h"
#include "engine/render/NullRenderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "framework/flags/JsonMgr.h"
#include "framework/sound/SoundMgr.h"
#include "framework/window/UIRootTwoD.h"
#include "support/PlatformFixture.h"
#include "tests/economy/EconomyFixture.h"
#include "framework/bus/PayloadRead.h"

namespace {

// The economy with floor 1 built (10 coins a second), the shipped window templates on the
// null renderer, a rewarded video that answers when the test says and a toast recorder.
class OfflineWindowTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        eng::UISystem::Install(*runtime, std::make_shared<eng::NullRenderer>(glm::ivec2(750, 1334)), GAME_DATA_DIR);
        eng::TweenManager::Of(*runtime);
        eng::GameObject::Create("UIRootTwoD")->AddComponent<UIRootTwoD>();
        WindowMgr::RegisterWindow<OfflineWindow>();
        WindowMgr::RegisterWindow<GameClearWindow>();
        auto tip = std::make_shared<FakeGameTip>();
        // The local shared_ptr ends with SetUp, so this raw pointer relies on the share handed to
        // the runtime.
        tips = tip.get();
        runtime->Set<GameTip>(tip);
        StartGame();
        // The adapter goes in before any window is opened, so a press on the video button reaches
        // the held adapter.
        video = &UseHeldVideo();
        Floor(1).Upgrade(true, true, false);
        // The address of flyKey identifies this registration. In the message, slot 0 is the
        // currency and slot 2 the number of coins to fly; slot 1 is not looked at.
        Send::RegisterMsg(SendType::ShowFlyCoin, BroadcastCallBack(this, &flyKey, [this](const Payload& p) {
                              EXPECT_EQ(PayloadValue<CurrencyType>(p, 0, __func__), CurrencyType::Cash);
                              flyCounts.push_back(PayloadValue<int>(p, 2, __func__));
                          }));
    }
    static HeldVideoAdapter& UseHeldVideo() {
        auto adapter = std::make_unique<HeldVideoAdapter>();
        // The raw pointer is taken before the move, which leaves the unique_ptr empty.
        // PlatformManager owns the adapter from then on.
        auto* raw = adapter.get();
        PlatformManager::Instance().SetAdapter(std::move(adapter));
        return *raw;
    }
    static bool IsOpen(const std::string& name) { return WindowMgr::Instance().IsOpen(name); }
    // What a single payment for the absence comes to while floor 1 earns 10 a second: 300 seconds
    // give 3000 times ad_reward_mul. It does not follow later upgrades of the floor.
    static double Reward(int64_t seconds) {
        return 10.0 * static_cast<double>(seconds) * JsonMgr::Instance().jsonInfo.ad_reward_mul;
    }
    // Away for the seconds, then play resumes.
    void ComeBackAfter(double seconds) {
        SaveOnFocusLoss();
        // The clock moves between the save and the resume, so the absence is exactly the given
        // seconds. Each call saves afresh, so absences do not add up.
        wall->Advance(seconds);
        OfflineMgr::Instance().OnPause(false);
        Tick(2);  // the opening animation
    }
    static bool Played(const std::string& sound) { return SoundMgr::Instance().playRecord.count(sound) > 0; }

    FakeGameTip* tips = nullptr;
    HeldVideoAdapter* video = nullptr;
    std::vector<int> flyCounts;
    // Just the address serves as a key; the value is not read.
    static inline const char flyKey = 0;
};

TEST_F(OfflineWindowTest, OpensOnReturnFromFiveMinutesAwayWithTheCappedReward) {
    // One second short of the 300 that open the window.
    ComeBackAfter(299);
    EXPECT_FALSE(IsOpen("OfflineWindow"));
    ComeBackAfter(2 * 3600);  // capped at 300 s
    ASSERT_TRUE(IsOpen("OfflineWindow"));
    OfflineWindow* window = OfflineWindow::Instance();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->txtCount->text(), AcNumMgr::ACNum(Reward(300), false, 3));
    EXPECT_EQ(window->txtCost->text(), "50");
    EXPECT_NE(window->imgAD, nullptr);
    EXPECT_TRUE(window->gameObject()->activeInHierarchy());

    // Away again with the window still open and a higher income: it shows what it now pays.
    Floor(1).Upgrade(true, true, false);
    // The window was not closed, so the same object must refresh its text. Reward(300) still
    // counts with 10 a second, which is why the new reward has to exceed it.
    ComeBackAfter(300);
    double reward = OfflineWindowModel::Instance().reward;
    EXPECT_GT(reward, Reward(300));
    EXPECT_EQ(window->txtCount->text(), AcNumMgr::ACNum(reward, false, 3));
}

TEST_F(OfflineWindowTest, EachButtonPaysItsMultipleOrKeepsTheWindow) {
    enum class Press { Close, VideoDone, VideoFailed, Diamonds };
    // One press and its outcome. mul is the multiple of the plain reward: closing pays 1, a
    // finished video 2, and 50 diamonds 3.
    struct Case {
        const char* name;
        Press press;
        int diamonds;
        int mul;  // 0: nothing paid, the window stays
        int diamondsAfter;
    };
    for (const Case& c : std::vector<Case>{{"close", Press::Close, 0, 1, 0},
                                           {"video", Press::VideoDone, 0, 2, 0},
                                           {"failed video", Press::VideoFailed, 0, 0, 0},
                                           {"50 diamonds", Press::Diamonds, 50, 3, 0},
                                           {"49 diamonds", Press::Diamonds, 49, 0, 49}}) {
        SCOPED_TRACE(c.name);
        // The failed video leaves the window open, so it is closed here to give the next case a
        // fresh opening.
        WindowMgr::Instance().CloseWindow("OfflineWindow");
        // Starting from zero makes the balance after the press equal to the payment.
        Wallet().SetGold(0);
        Wallet().SetDiamond(c.diamonds);
        flyCounts.clear();
        tips->shown.clear();
        tips->raisedBy.clear();
        SoundMgr::Instance().playRecord.clear();
        ComeBackAfter(300);
        OfflineWindow* window = OfflineWindow::Instance();
        ASSERT_TRUE(IsOpen("OfflineWindow"));
        switch (c.press) {
            case Press::Close: window->btnClose->Press(); break;
            case Press::VideoDone:
            case Press::VideoFailed:
                window->btnAD->Press();
                // Exactly one request also shows that the answer in the previous video case left
                // nothing queued.
                ASSERT_EQ(video->pending.size(), 1u);
                EXPECT_EQ(Wallet().Gold(), 0);  // nothing before the video ends
                // 0 reports a completed video, 1 a failed one.
                video->Answer(c.press == Press::VideoDone ? 0 : 1);
                break;
            case Press::Diamonds: window->btnDiamond->Press(); break;
        }
        // Gold is rounded to a whole number, half to even, when assigned. nearbyint rounds the
        // same way in the default mode, so the comparison can be exact.
        EXPECT_EQ(Wallet().Gold(), std::nearbyint(c.mul * Reward(300)));
        EXPECT_EQ(Wallet().Diamond(), c.diamondsAfter);
        EXPECT_EQ(IsOpen("OfflineWindow"), c.mul == 0);
        // Five coins fly for each multiple: 5, 10 or 15. When nothing is paid, no message may go
        // out at all.
        EXPECT_EQ(flyCounts, c.mul ? std::vector<int>{5 * c.mul} : std::vector<int>{});
        EXPECT_EQ(Played("cost"), c.mul > 0);
        EXPECT_EQ(Played("click"), c.press == Press::Close);
        // A failed video pays nothing either but raises no toast, so the press has to be part of
        // the test.
        bool shortOfDiamonds = c.press == Press::Diamonds && c.mul == 0;
        EXPECT_EQ(tips->shown, shortOfDiamonds ? std::vector<std::string>{"Not much diamonds"} : std::vector<std::string>{});
        // Raised with the window, so the toast's jump to the shop closes it.
        EXPECT_EQ(tips->raisedBy, shortOfDiamonds ? std::vector<std::string>{"OfflineWindow"} : std::vector<std::string>{});
    }
}

TEST_F(OfflineWindowTest, GameClearWindowOpensWhenEverythingIsCompleteAndItsButtonCloses) {
    // On a new game the check must open nothing; the same call opens the window further down.
    Factories().CheckAllComplete();
    EXPECT_FALSE(IsOpen("GameClearWindow"));
    WorldMgr::Instance().GetInfo(101)->SetWorldUnlock(true);
    for (FactoryInfo* f : Factories().factoryList) {
        // Each factory is raised to step 5 first and then filled up at that step.
        f->SetFactoryStep(5);
        f->MaxCurFactory();
    }
    // Completion is tested from the second world, where WorldLv reads 1.
    WorldMgr::Instance().NextWorld(101, false);
    Factories().CheckAllComplete();
    ASSERT_TRUE(IsOpen("GameClearWindow"));
    EXPECT_EQ(Factories().WorldLv(), 1);
    Tick(2);
    GameClearWindow* window = GameClearWindow::Instance();
    ASSERT_NE(window->btnClose, nullptr);
    window->btnClose->Press();
    EXPECT_FALSE(IsOpen("GameClearWindow"));
    // Closing switches the window's object off and does not destroy it, so the pointer can still
    // be read here.
    EXPECT_FALSE(window->gameObject()->activeSelf());
}

}  // namespace
