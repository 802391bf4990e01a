#pragma once
#include <memory>
#include <optional>

#include "app/Options.h"
#include "app/ReadOnlySaveNotice.h"
#include "app/Script.h"
#include "engine/runtime/Runtime.h"

namespace eng {
class Audio;
class Renderer;
class ScriptedInput;
class SdlPlatform;
}  // namespace eng

// One run of the game: the engine runtime with its interface, input, tweens and audio, the
// first scene, and the frame loop, in a window or headless on a fixed step.
class GameApp {
public:
    explicit GameApp(Options options);
    ~GameApp();
    // The exit code.
    int Run();
    // Run in two halves, for a benchmark that times the frames alone: the runtime and the
    // first scene, then the frame loop to its end.
    bool Setup();
    int Play();
    // The screen the frames draw to, once set up.
    eng::Renderer& screen() const { return *renderer_; }

private:
    bool StartEngine();
    std::shared_ptr<eng::Audio> OpenAudio(const std::string& dataDir) const;
    // Keeps the save as it was when a shipped table fails to load.
    void CheckTables();
    int RunHeadless();
    int RunWindowed();
    void RunDueActions();
    void RunAction(const Script::Action& action);
    void SetFocus(bool focus);
    bool Screenshot(const std::string& file);
    // The layout report of the frame as it stands.
    void WriteLayout(const std::string& file);
    // The focus-loss save of a quit or a closed window, then the final flush.
    void Finish();
    bool BoundReached() const;
    // 1 when the run failed to do what it was asked (a screenshot it could not write), else 0.
    int ExitCode() const;
    // A quit from the script, the window or the game itself (the privacy dialog's decline).
    bool Quitting() const;
    // Headless frames are drawn only when a screenshot or a layout reads them.
    bool ShotAfterThisFrame() const;

    Options options_;
    std::optional<Script> script_;
    std::unique_ptr<eng::Runtime> runtime_;
    std::unique_ptr<eng::SdlPlatform> platform_;
    std::shared_ptr<eng::Renderer> renderer_;
    eng::ScriptedInput* scripted_ = nullptr;
    bool focused_ = true;
    bool quit_ = false;
    bool failed_ = false;
    int dataHook_ = 0;
    ReadOnlySaveNotice readOnlyNotice_{nullptr};
    int64_t frames_ = 0;
    double elapsed_ = 0;
};
