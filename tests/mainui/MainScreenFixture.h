/*
 * Builds the running main screen that window tests stand on and records bus traffic for them.
 * SetUp prepares the resources, the UI root, the economy and the window classes; a test then calls
 * OpenMainScreen and names the messages it wants with Watch. Recorded messages keep their order
 * and payload until the test clears them.
 */
#pragma once
#include <string>
#include <vector>

#include "economy/FactoryMgr.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenManager.h"
#include "framework/bus/Send.h"
#include "framework/window/UIRootTwoD.h"
#include "framework/window/WindowMgr.h"
#include "mainui/MainWindow.h"
#include "mainui/MsgTipWindow.h"
#include "mainui/ShopWindow.h"
#include "mainui/TopDataWindow.h"
#include "support/UiFixture.h"
#include "../economy/EconomyFixture.h"

// The economy tables of the economy tests.
struct MainScreenTables : EconomyFixture {
    using EconomyFixture::LoadTables;
    using EconomyFixture::StartGame;
};

// The game started on the small economy, the shipped main-screen templates, the main
// window and the top bar open; records the bus messages named in watch.
class MainScreenFixture : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The resource root and UI root are in place before a test opens a window, and the tables
        // are loaded before the game starts on them.
        eng::Resources::Of(*runtime).SetRoot(GAME_DATA_DIR);
        eng::TweenManager::Of(*runtime);
        eng::GameObject::Create("UIRootTwoD")->AddComponent<UIRootTwoD>();
        MainScreenTables::LoadTables();
        MainScreenTables::StartGame();
        WindowMgr::RegisterWindow<MainWindow>();
        WindowMgr::RegisterWindow<TopDataWindow>();
        WindowMgr::RegisterWindow<MsgTipWindow>();
        WindowMgr::RegisterWindow<ShopWindow>();
    }
    void TearDown() override {
        // Recorder builds a new callback here, so unregistering relies on its owner and key
        // matching those given to Watch.
        for (SendType type : watched) Send::UnregisterMsg(type, Recorder(type));
        UiFixture::TearDown();
    }

    // With income, so the bottom bar and the upper group show.
    void OpenMainScreen(double income = 1) {
        // Set before the windows open, since they read the income when deciding whether to show
        // the bars.
        FactoryMgr::Instance().secondIncome = income;
        WindowMgr::Instance().OpenWindow("MainWindow");
        WindowMgr::Instance().OpenWindow("TopDataWindow");
        Frames(1);
    }
    MainWindow& Main() { return *MainWindow::Instance(); }
    TopDataWindow& Top() { return *TopDataWindow::Instance(); }
    FactoryInfo& Factory(int id = 1) { return *FactoryMgr::Instance().GetInfo(id); }

    void Watch(SendType type) {
        watched.push_back(type);
        Send::RegisterMsg(type, Recorder(type));
    }
    BroadcastCallBack Recorder(SendType type) {
        // The static has one address for all calls, so two callbacks made for the same fixture
        // carry the same owner and key, although their lambdas are separate objects.
        static const char key = 0;
        return BroadcastCallBack(this, &key, [this, type](const Payload& p) {
            messages.push_back({type, p});
        });
    }
    std::vector<SendType> MessageTypes() const {
        std::vector<SendType> out;
        for (const auto& m : messages) out.push_back(m.first);
        return out;
    }

    std::vector<SendType> watched;
    std::vector<std::pair<SendType, Payload>> messages;
};
