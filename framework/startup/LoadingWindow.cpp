/*
 * Draws the start-up progress and decides when the game may enter its main state. Each frame
 * Update adds to the elapsed time, moves the bar towards LoadProgress and tests the exit
 * condition. The progress is polled from Launch and RefDataMgr, while bus messages only check a
 * payload or shorten the wait.
 */
#include "framework/startup/LoadingWindow.h"

#include <algorithm>
#include <string>

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "framework/bus/Send.h"
#include "framework/startup/GameStateMgr.h"
#include "framework/startup/Launch.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/refdata/RefDataMgr.h"
#include "framework/util/Util.h"
#include "mainui/WorldTipWindow.h"

namespace {
// Share of the bar for the tables; the managers' initialisation fills the rest.
constexpr float kTableShare = 0.85f;
// Bar fill per second when catching up.
constexpr float kBarSpeed = 1.5f;
// The bar's width and the fill's smallest width (its two rounded caps), in canvas units.
constexpr float kBarWidth = 580;
constexpr float kMinFill = 28;
}  // namespace

void LoadingWindow::InitCtrl() {
    barFill = Util::GetChildControl<eng::RectTransform>(gameObject(), "Root/Bar/Fill");
    txtProgress = Util::GetChildControl<eng::Text>(gameObject(), "Root/Bar/Percent");
}

float LoadingWindow::LoadProgress() {
    if (Launch::Instance().init) return 1;
    float tables = static_cast<float>(RefDataMgr::Instance().loadedTables) / RefDataMgr::kInitTableCount;
    // With half the tables loaded the result is 0.85 * 0.5 = 0.425. The cap keeps it at 0.85 if
    // more tables than kInitTableCount are counted, leaving the last step to Launch's init flag.
    return kTableShare * std::min(tables, 1.0f);
}

void LoadingWindow::ShowProgress(float dt) {
    // Limits the rise to 1.5 per second, or 0.03 in a frame of 0.02 seconds, so a sudden jump in
    // progress is shown as a slide.
    shownProgress = std::min(LoadProgress(), shownProgress + kBarSpeed * dt);
    // The sliced fill grows from the left edge; below the two caps' width it stays that wide.
    if (barFill) {
        barFill->anchorMax.x = shownProgress;
        // The width is the anchored share of the bar plus this value. At 0 that is 0 + 28; at 0.05
        // it is 29 - 1 = 28; at 0.5 it is 290 - 8 = 282.
        barFill->sizeDelta.x = std::max(-8.0f, kMinFill - shownProgress * kBarWidth);
    }
    if (txtProgress) txtProgress->SetText(std::to_string(static_cast<int>(shownProgress * 100 + 0.5f)) + "%");
}

void LoadingWindow::OnPreOpen() {
    curTime = 0;
    complete = false;
    outTime = false;
    shownProgress = 0;
    // Draws the empty bar at once, so a reopened window does not show its last fill.
    ShowProgress(0);
}

void LoadingWindow::InitMsg() {
    Send::RegisterMsg(SendType::LoadingProgress, BroadcastCallBack::Of<&LoadingWindow::OnLoadingProgress>(this));
    Send::RegisterMsg(SendType::RefreshJson, BroadcastCallBack::Of<&LoadingWindow::OnRefreshJson>(this));
}

void LoadingWindow::ClearMsg() {
    Send::UnregisterMsg(SendType::LoadingProgress, BroadcastCallBack::Of<&LoadingWindow::OnLoadingProgress>(this));
    Send::UnregisterMsg(SendType::RefreshJson, BroadcastCallBack::Of<&LoadingWindow::OnRefreshJson>(this));
}

void LoadingWindow::OnLoadingProgress(const Payload& payload) {
    if (payload.empty()) eng::Log::Error("LoadingProgress without a value");
}

void LoadingWindow::OnRefreshJson(const Payload&) {
    eng::Log::Info("LoadingTime :" + eng::culture::FormatFloat(curTime));
    // Leaves one second in total if the message comes early, otherwise none. With a limit of 3, a
    // time of 0.4 becomes 2.4 and 0.6 seconds remain; a time of 2 becomes 3.
    curTime = curTime < 1 ? limitTime - (1 - curTime) : limitTime;
}

void LoadingWindow::Update() {
    if (!hasOpen) return;
    float dt = eng::Runtime::Current().clock().deltaTime();
    curTime += dt;
    ShowProgress(dt);
    // The complete flag makes the switch happen once per opening, even if Update runs again
    // afterwards.
    if (curTime >= limitTime && Launch::Instance().init && !complete) {
        eng::Log::Info("LoadingComplete");
        complete = true;
        outTime = true;
        GameStateMgr::Instance().SwitchState(GameState::Main);
        // Opened after the switch, because SwitchState begins by closing the window groups.
        WorldTipWindow::OpenWindow();
    }
}
