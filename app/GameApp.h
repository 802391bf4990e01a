#pragma once
#include <memory>
#include <optional>

#include "app/Options.h"
#include "app/Script.h"
#include "engine/runtime/Runtime.h"

class DesktopWindow;

// One run of the game: the engine runtime, the first scene, and the frame loop,
// in a window or headless on a fixed step.
class GameApp {
public:
    explicit GameApp(Options options);
    ~GameApp();
    // The exit code.
    int Run();

private:
    bool Setup();
    int RunHeadless();
    int RunWindowed();
    void RunDueActions();
    void RunAction(const Script::Action& action);
    void SetFocus(bool focus);
    // The focus-loss save of a quit or a closed window, then the final flush.
    void Finish();
    bool BoundReached() const;

    Options options_;
    std::optional<Script> script_;
    std::unique_ptr<eng::Runtime> runtime_;
    std::unique_ptr<DesktopWindow> window_;
    bool focused_ = true;
    bool quit_ = false;
    int64_t frames_ = 0;
    double elapsed_ = 0;
};
