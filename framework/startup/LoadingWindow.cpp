#include "framework/startup/LoadingWindow.h"

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "framework/bus/Send.h"
#include "framework/startup/GameStateMgr.h"
#include "framework/startup/Launch.h"
#include "mainui/WorldTipWindow.h"

void LoadingWindow::OnPreOpen() {
    curTime = 0;
    complete = false;
    outTime = false;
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
    curTime = curTime < 1 ? limitTime - (1 - curTime) : limitTime;
}

void LoadingWindow::Update() {
    if (!hasOpen) return;
    curTime += eng::Runtime::Current().clock().deltaTime();
    if (curTime >= limitTime && Launch::Instance().init && !complete) {
        eng::Log::Info("LoadingComplete");
        complete = true;
        outTime = true;
        GameStateMgr::Instance().SwitchState(GameState::Main);
        WorldTipWindow::OpenWindow();
    }
}
