#include <SDL.h>
#include <benchmark/benchmark.h>

#include "bench/GameRun.h"
#include "bench/SteadyFrames.h"
#include "engine/core/Log.h"
#include "engine/render3d/Camera.h"
#include "engine/render3d/Render3D.h"
#include "engine/render3d/TriangleList.h"
#include "engine/runtime/Runtime.h"

// Component figures of the 3D pass alone, with no aim of their own (BM_DrawnGameFrameAtFullBuild
// is the game's): the full-build game played for 31 s of game time, when belts and crates have
// filled, then its scene held still while the pass draws it again and again on SDL's software
// renderer at 750x1334, beside a bare clear and present on the same renderer.

namespace {

constexpr double kPlayed = 31;

struct StillGame {
    StillGame() : run(Drawn()) {
        if (run.ready()) run.Play();
    }
    static Options Drawn() {
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
        Options options = GameRun::FullBuildOptions(kPlayed);
        options.drawEveryFrame = true;
        return options;
    }
    eng::Render3D* pass() const { return run.ready() ? eng::Runtime::Current().Get<eng::Render3D>() : nullptr; }
    GameRun run;
};

// Render-target cameras and screen cameras, as a drawn frame runs them, then a present.
void BM_GameScene3DPass(benchmark::State& state) {
    eng::Log::SetEcho(false);
    {
        StillGame game;
        eng::Render3D* pass = game.pass();
        if (!pass) {
            state.SkipWithError("the game did not start");
        } else {
            eng::Renderer& screen = game.run.app().screen();
            const double clearMs = SteadyFrames::ClearPresentMs(screen, 600);
            for (auto _ : state) {
                screen.BeginFrame(eng::Color::Black());
                pass->DrawTargets();
                pass->DrawScreenCameras();
                screen.Present();
            }
            state.counters["triangles"] = pass->lastTriangleCount();
            state.counters["clear_present_ms"] = clearMs;
        }
    }
    eng::Log::SetEcho(true);
}
BENCHMARK(BM_GameScene3DPass)->Unit(benchmark::kMillisecond)->MinTime(3);

// The main camera's transform, light, clip and sort alone, drawing nothing.
void BM_GameSceneTriangles(benchmark::State& state) {
    eng::Log::SetEcho(false);
    {
        StillGame game;
        eng::Render3D* pass = game.pass();
        eng::Camera* camera = pass ? eng::Camera::Main() : nullptr;
        if (!camera) {
            state.SkipWithError("the game did not start");
        } else {
            eng::TriangleList list;
            std::vector<eng::Vertex> vertices;
            for (auto _ : state) {
                pass->BuildFrame(*camera, list);
                list.Build(vertices);
                benchmark::DoNotOptimize(vertices.data());
            }
            state.counters["triangles"] = list.triangleCount();
        }
    }
    eng::Log::SetEcho(true);
}
BENCHMARK(BM_GameSceneTriangles)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
