/*
 * Times frames of a running egg match on SDL's software renderer. Setup installs the UI, registers
 * the windows and starts level 2, then runs frames until the level manager reports Playing; only
 * then does the timed loop begin. Game time advances by a fixed 1/60 s a frame, however long the
 * drawing takes.
 */
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/render/SdlPlatform.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UISystem.h"
#include "framework/core/Singleton.h"
#include "framework/window/UIRootTwoD.h"
#include "match3/board/FieldBoard.h"
#include "match3/eggmatch/EggMatchCtrl.h"
#include "match3/flow/LevelManager.h"
#include "match3/gui/Match3Windows.h"
#include "match3/pieces/Item.h"

// The egg match as the game shows it (play window, drawn board of level 2) with SDL's software
// renderer offscreen at 750x1334; a piece is knocked out every half second so falls, refills,
// destruction bursts and coin flights are part of the frames.
static void BM_SoftwareEggMatchFrame(benchmark::State& state) {
    eng::Log::SetEcho(false);
    // The 0 lets a driver already set in the environment win. The call has to come before the
    // platform is created, as SDL picks its driver when video starts.
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
    SingletonRegistry::ResetAll();
    {
        auto platform = eng::SdlPlatform::Create(true);
        if (!platform) {
            state.SkipWithError("no offscreen renderer");
            return;
        }
        eng::Runtime runtime;
        runtime.SetWallClock(std::make_unique<eng::FakeWallClock>());
        auto* ui = eng::UISystem::Install(runtime, platform->renderer(), GAME_DATA_DIR);
        eng::TweenManager::Of(runtime);
        eng::GameObject::Create("UIRootTwoD")->AddComponent<UIRootTwoD>();
        RegisterMatch3Windows();
        EggMatchCtrl& ctrl = EggMatchCtrl::Instance();
        ctrl.Init();
        ctrl.SetLevel(2);
        ctrl.SetMatchChance(5);
        ctrl.StartMatch(true);
        LevelManager* lm = nullptr;
        // Allows up to 600 frames, 10 s of game time, for the level to start. The manager is
        // fetched again after each frame because it can still be null.
        for (int i = 0; i < 600; ++i) {
            runtime.Frame(1.0 / 60);
            lm = LevelManager::Instance();
            if (lm && lm->gameStatus == SSGameState::Playing) break;
        }
        if (!lm || lm->gameStatus != SSGameState::Playing) {
            state.SkipWithError("the level did not start");
            return;
        }
        int frame = 0;
        for (auto _ : state) {
            if (++frame % 30 == 0) {
                auto pieces = lm->field()->GetRandomItems(1);
                // A knock-out that falls due while a turn is running is dropped, not postponed:
                // the next chance comes 30 frames later.
                if (!pieces.empty() && !lm->TurnRunning()) {
                    pieces[0]->DestroyItem(true, true, nullptr, false);
                    lm->FindMatches();
                }
            }
            runtime.Frame(1.0 / 60);
        }
        state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
        state.counters["graphics"] = ui->drawnGraphicCount();
    }
    // The block above has ended by now, so the runtime and platform are destroyed before the
    // singletons are reset.
    SingletonRegistry::ResetAll();
    eng::Log::SetEcho(true);
}
BENCHMARK(BM_SoftwareEggMatchFrame)->Unit(benchmark::kMillisecond);
