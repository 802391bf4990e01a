/*
 * Builds the engine for one run, steps it frame by frame and turns the outcome into an exit code.
 * Setup checks the options, opens the save store, starts the engine services and loads the first
 * scene; Play then enters the headless or the windowed loop. Both loops go the same round: pump
 * events, run the script's due actions, stop on a quit, run a frame if focused, then advance
 * elapsed_ and frames_. A screenshot or layout that fails sets failed_ and the run goes on. Play
 * uses the runtime and the platform unchecked, so Setup must have succeeded first.
 */
#include "app/GameApp.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "app/LayoutReport.h"
#include "app/SaveStore.h"
#include "engine/net/Reachability.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudio.h"
#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Physics.h"
#include "engine/render/SdlPlatform.h"
#include "engine/render3d/Render3D.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UISystem.h"
#include "framework/refdata/RefDataMgr.h"
#include "framework/startup/FirstScene.h"
#include "mainui/MsgGameTip.h"
#include "platform/PlatformManager.h"
#include "platform/PlatformOverlayView.h"
#include "platform/iap/IAPManager.h"

GameApp::GameApp(Options options) : options_(std::move(options)) {}

GameApp::~GameApp() {
    // The scene and its services go before SDL does.
    runtime_.reset();
    renderer_.reset();
    platform_.reset();
}

bool GameApp::Setup() {
    // The output path and the script are checked before anything is built, so a mistyped option
    // fails at once and not after a long run.
    if (!options_.screenshot.empty()) {
        if (auto fault = Script::OutputFault(options_.screenshot)) {
            eng::Log::Error("--screenshot: " + *fault);
            return false;
        }
    }
    if (!options_.scriptFile.empty()) {
        std::string error;
        script_ = Script::Load(options_.scriptFile, error);
        if (!script_) {
            eng::Log::Error(error);
            return false;
        }
    }
    runtime_ = std::make_unique<eng::Runtime>();
    // Seeded before the engine and the first scene start, so random draws they make already follow
    // --seed.
    if (options_.seed) runtime_->random().Seed(*options_.seed);
    // This sets a static of IAPManager, not a member of this run, and a name EnumParse does not
    // know falls back to None.
    if (!options_.iapType.empty()) IAPManager::iapType = EnumParse<IAPType>(options_.iapType).value_or(IAPType::None);
    // Headless, the game clock starts at --now or the real time and follows the simulated frames.
    if (options_.now || options_.headless) {
        // Without --now even a headless clock starts at the real time, so only a run with --now
        // repeats the same dates.
        double start = options_.now ? *options_.now : eng::SystemWallClock().NowSeconds();
        runtime_->SetWallClock(std::make_unique<eng::FakeWallClock>(start, options_.headless));
    }
    auto store = OpenSaveStore(options_.saveDir);
    if (!store) return false;
    // The notice is worked out while the store is still at hand; the next line moves it into the
    // runtime.
    readOnlyNotice_ = ReadOnlySaveNotice(UnkeptSaveNotice(*store));
    runtime_->SetStore(std::move(store));
    if (!StartEngine()) return false;
    // Nothing reaches the save before every shipped table has loaded.
    HoldSaveWrites(runtime_->store(), true);
    LoadFirstScene();
    // The hook's id is kept because CheckTables removes its own hook once the outcome is known.
    dataHook_ = runtime_->AddFrameHook(eng::Runtime::Phase::EndOfFrame, [this] { CheckTables(); });
    return true;
}

// Runs before each frame's commit until every table has loaded: then the save is written as
// usual, but once one has failed the session plays from memory and the save is left as the
// last good start wrote it.
void GameApp::CheckTables() {
    if (!RefDataMgr::HasInstance()) return;
    const RefDataMgr& tables = RefDataMgr::Instance();
    // Still loading: no failure so far and fewer tables than expected. A single failure settles
    // the matter at once, without waiting for the rest.
    if (tables.failedTables.empty() && tables.loadedTables < RefDataMgr::kInitTableCount) return;
    if (tables.failedTables.empty()) {
        HoldSaveWrites(runtime_->store(), false);
    } else {
        std::string names;
        for (const auto& name : tables.failedTables) names += (names.empty() ? "" : ", ") + name;
        // False means the store was not writing the save anyway; the notice chosen in Setup then
        // stays, as it already gives the reason.
        if (KeepSaveInMemory(runtime_->store())) {
            eng::Log::Error("tables " + names + " did not load: this session's progress is kept in memory only, " +
                            "and the save is left as it was");
            readOnlyNotice_ = ReadOnlySaveNotice(ReadOnlySaveNotice::kBrokenData);
        }
    }
    // Reached on success and on failure alike, so the decision is taken once per run.
    runtime_->RemoveFrameHook(dataHook_);
}

// Starts the services in the order they need each other: the resources fix the data folder, the
// platform supplies the renderer, the 3D pass wraps that renderer, and the interface draws to the
// screen the pass returns. False only when the platform cannot be created.
bool GameApp::StartEngine() {
    eng::Resources& resources = eng::Resources::Of(*runtime_);
    if (!options_.dataDir.empty()) resources.SetRoot(options_.dataDir);
    // Read back after SetRoot, so the interface and the audio use the same folder as the
    // resources, whether it came from --data-dir or is the default.
    std::string dataDir = resources.root().string();

    // Headless, this always succeeds: SDL loads at the first drawing, if ever.
    platform_ = eng::SdlPlatform::Create(options_.headless, {750, 1334}, "Egg Factory");
    if (!platform_) return false;
    renderer_ = platform_->renderer();
    platform_->SetFocusHandler([this](bool focus) { SetFocus(focus); });
    // Only a flag is set here; the loop sees it at its next Quitting check and still goes through
    // Finish.
    platform_->SetCloseHandler([this] { quit_ = true; });
    // The 3D pass draws the scene cameras under the interface.
    auto screen = eng::Render3D::Install(*runtime_, renderer_);
    eng::Physics::Install(*runtime_);
    eng::UISystem::Install(*runtime_, screen, dataDir);
    scripted_ = eng::ScriptedInput::Install(*runtime_);
    eng::TweenManager::Of(*runtime_);
    runtime_->Set<eng::Audio>(OpenAudio(dataDir));
    runtime_->Set<PlatformView>(std::make_shared<PlatformOverlayView>());
    runtime_->Set<GameTip>(std::make_shared<MsgGameTip>());
    if (!options_.headless || !options_.probeUrl.empty()) {
        eng::ProbeReachability::Install(*runtime_, options_.probeUrl.empty() ? eng::ProbeReachability::kDefaultUrl
                                                                             : options_.probeUrl);
    }
    return true;
}

// Headless frames run far faster than sound plays: nothing could be heard, so no device opens.
std::shared_ptr<eng::Audio> GameApp::OpenAudio(const std::string& dataDir) const {
    if (options_.headless) return std::make_shared<eng::NullAudio>(dataDir);
    eng::Audio::Options audio;
    audio.dataDir = dataDir;
    return eng::Audio::Open(audio);
}

// Tested before each frame, so --frames 0 or --seconds 0 runs none. With neither option there is
// no bound and the run lasts until a quit.
bool GameApp::BoundReached() const {
    if (options_.frames && frames_ >= *options_.frames) return true;
    // elapsed_ is a sum of many small steps and can end a hair under the bound; without the
    // tolerance, 60 steps of 1/60 might not count as 1 second and an extra frame would run.
    if (options_.seconds && elapsed_ >= *options_.seconds - 1e-9) return true;
    return false;
}

// The window, the script and Finish all come through here, and a repeated state is dropped, so the
// runtime hears of changes only.
void GameApp::SetFocus(bool focus) {
    if (focus == focused_) return;
    focused_ = focus;
    runtime_->SetFocus(focus);
}

bool GameApp::Screenshot(const std::string& file) {
    if (!renderer_->Screenshot(file)) {
        eng::Log::Error("screenshot " + file + " failed");
        // The run goes on, but ExitCode will return 1.
        failed_ = true;
        return false;
    }
    eng::Log::Info("screenshot " + file);
    return true;
}

void GameApp::WriteLayout(const std::string& file) {
    auto records = LayoutReport::Collect(*runtime_);
    std::string error;
    if (!LayoutReport::Write(records, file, error)) {
        eng::Log::Error("layout " + file + " failed: " + error);
        failed_ = true;
        return;
    }
    eng::Log::Info("layout " + file + ": " + std::to_string(records.size()) + " elements");
}

// Carries out one script action. Script::Parse has already matched the number of arguments to the
// verb, which is why they are indexed here without a check.
void GameApp::RunAction(const Script::Action& action) {
    const auto& args = action.args;
    if (action.verb == "focus") {
        // The parser admits just lost and gained, so anything but gained means lost.
        SetFocus(args[0] == "gained");
    } else if (action.verb == "quit") {
        quit_ = true;
    } else if (action.verb == "click") {
        scripted_->Click(args[0]);  // logs what stops it
    } else if (action.verb == "tap" || action.verb == "drag") {
        // The script's reader has checked that every argument is a number.
        std::vector<float> v;
        for (const std::string& arg : args) {
            v.push_back(static_cast<float>(eng::culture::ParseDouble(arg, false).value_or(0)));
        }
        if (action.verb == "tap") {
            scripted_->Tap(v[0], v[1]);
        } else {
            // The order is that of the verb's form: start x and y, end x and y, then the seconds
            // the drag takes.
            scripted_->Drag(v[0], v[1], v[2], v[3], v[4]);
        }
    } else if (action.verb == "screenshot") {
        Screenshot(args[0]);
    } else if (action.verb == "layout") {
        WriteLayout(args[0]);
    } else {
        // Reached when a verb is listed in the script's table but has no branch here; a new verb
        // needs both.
        eng::Log::Error("script line " + std::to_string(action.line) + ": '" + action.verb + "' has nothing to act on");
    }
}

void GameApp::RunDueActions() {
    if (!script_) return;
    // Due hands each action out once. A quit does not cut the batch short: other actions due at
    // the same moment still run.
    for (const auto& action : script_->Due(elapsed_)) RunAction(action);
}

bool GameApp::Quitting() const { return quit_ || runtime_->quitRequested(); }

// Ends a run from either loop. The screenshot comes first, while the last frame still stands, and
// the flush comes last, so that it covers what the focus loss and the quit handler put in the
// store.
void GameApp::Finish() {
    if (!options_.screenshot.empty() && Screenshot(options_.screenshot) && !options_.headless) {
        // A window's pixels are read at its next present: the last frame is drawn once more.
        runtime_->Redraw();
    }
    // If focus was already lost, the runtime has been told and is not told twice.
    if (focused_) SetFocus(false);
    if (PlatformManager::HasInstance()) PlatformManager::Instance().OnApplicationQuit();
    runtime_->store().Flush();
}

// Each round counts as exactly one step however long it takes. An action runs before the first
// frame that starts at or after its time: with steps of 1/60, one at 0.02 runs before the third
// frame, when elapsed_ is 0.0333.
int GameApp::RunHeadless() {
    while (!Quitting() && !BoundReached()) {
        platform_->PumpEvents();  // SIGTERM/SIGINT quit as the script's quit does
        RunDueActions();
        // Checked again so that a quit from the events or the script does not run one more frame.
        if (Quitting()) break;
        // While unfocused the game's frames stand still, but script time goes on.
        if (focused_) {
            runtime_->SetDrawing(options_.drawEveryFrame || ShotAfterThisFrame());
            runtime_->Frame(options_.step);
            readOnlyNotice_.Poll(*runtime_);
        }
        // This must advance while unfocused too, or a later 'focus gained' would never come due.
        elapsed_ += options_.step;
        ++frames_;
    }
    Finish();
    return ExitCode();
}

// Looks one step ahead, because a script's screenshot is taken at the start of the next round and
// reads the frame drawn in this one. For a screenshot at 0.02 with steps of 1/60, the second frame
// has next = 0.0333 and is drawn; the first has 0.0167 and is not. A pending quit counts as well,
// since it makes this the last frame.
bool GameApp::ShotAfterThisFrame() const {
    double next = elapsed_ + options_.step;
    // A layout reads the texts' drawn extents as well.
    if (script_ && (script_->Pending("screenshot", next) || script_->Pending("layout", next) ||
                    script_->Pending("quit", next))) {
        return true;
    }
    if (options_.screenshot.empty()) return false;
    // frames_ counts finished frames: with --frames 10 the last one runs while it is 9.
    if (options_.frames && frames_ + 1 >= *options_.frames) return true;
    return options_.seconds && next >= *options_.seconds - 1e-9;
}

// Real time drives this loop, taken from a steady clock so that changes to the system time cannot
// make a frame jump or run backwards.
int GameApp::RunWindowed() {
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    while (!Quitting() && !BoundReached()) {
        platform_->PumpEvents();
        auto now = clock::now();
        // After a stall of 2 seconds the game moves on by 0.1 only. elapsed_ adds the capped value
        // too, so --seconds and script times count game time, not the time on the wall.
        double dt = std::min(kMaxFrameSeconds, std::chrono::duration<double>(now - last).count());
        last = now;
        RunDueActions();
        if (Quitting()) break;
        if (focused_) {
            runtime_->Frame(dt);
            readOnlyNotice_.Poll(*runtime_);
        } else {
            // No frame is run here to pace the loop, so without the sleep it would spin at full
            // speed.
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
        }
        elapsed_ += dt;
        ++frames_;
    }
    Finish();
    return ExitCode();
}

int GameApp::ExitCode() const { return failed_ ? 1 : 0; }

// Exit code 2 means the run never started; 0 and 1 come from a run that played to its end.
int GameApp::Run() { return Setup() ? Play() : 2; }

int GameApp::Play() { return options_.headless ? RunHeadless() : RunWindowed(); }
