#include "app/GameApp.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "app/DesktopWindow.h"
#include "app/SaveStore.h"
#include "engine/core/Log.h"
#include "framework/startup/FirstScene.h"

GameApp::GameApp(Options options) : options_(std::move(options)) {}

GameApp::~GameApp() = default;

bool GameApp::Setup() {
    if (!options_.scriptFile.empty()) {
        std::string error;
        script_ = Script::Load(options_.scriptFile, error);
        if (!script_) {
            eng::Log::Error(error);
            return false;
        }
    }
    runtime_ = std::make_unique<eng::Runtime>();
    if (options_.seed) runtime_->random().Seed(*options_.seed);
    if (options_.now) {
        runtime_->SetWallClock(std::make_unique<eng::FakeWallClock>(*options_.now, options_.headless));
    }
    auto store = OpenSaveStore(options_.saveDir);
    if (!store) return false;
    runtime_->SetStore(std::move(store));
    LoadFirstScene();
    return true;
}

bool GameApp::BoundReached() const {
    if (options_.frames && frames_ >= *options_.frames) return true;
    if (options_.seconds && elapsed_ >= *options_.seconds - 1e-9) return true;
    return false;
}

void GameApp::SetFocus(bool focus) {
    if (focus == focused_) return;
    focused_ = focus;
    runtime_->SetFocus(focus);
}

void GameApp::RunAction(const Script::Action& action) {
    if (action.verb == "focus") {
        SetFocus(action.args[0] == "gained");
    } else if (action.verb == "quit") {
        quit_ = true;
    } else {
        eng::Log::Error("script line " + std::to_string(action.line) + ": '" + action.verb +
                        "' has nothing to act on yet");
    }
}

void GameApp::RunDueActions() {
    if (!script_) return;
    for (const auto& action : script_->Due(elapsed_)) RunAction(action);
}

void GameApp::Finish() {
    if (focused_) SetFocus(false);
    runtime_->store().Flush();
}

int GameApp::RunHeadless() {
    while (!quit_ && !BoundReached()) {
        RunDueActions();
        if (quit_) break;
        // While unfocused the game's frames stand still, but script time goes on.
        if (focused_) runtime_->Frame(options_.step);
        elapsed_ += options_.step;
        ++frames_;
    }
    Finish();
    return 0;
}

int GameApp::RunWindowed() {
    window_ = DesktopWindow::Open("Egg Factory");
    if (!window_) return 1;
    DesktopWindow::Events events;
    events.onFocus = [this](bool focus) { SetFocus(focus); };
    events.onClose = [this] { quit_ = true; };
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    while (!quit_ && !BoundReached()) {
        window_->PumpEvents(events);
        auto now = clock::now();
        double dt = std::min(0.1, std::chrono::duration<double>(now - last).count());
        last = now;
        RunDueActions();
        if (quit_) break;
        if (focused_) {
            runtime_->Frame(dt);
            window_->Present();
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
        }
        elapsed_ += dt;
        ++frames_;
    }
    Finish();
    return 0;
}

int GameApp::Run() {
    if (!Setup()) return 2;
    return options_.headless ? RunHeadless() : RunWindowed();
}
