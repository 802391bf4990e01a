#include <SDL.h>
#include <benchmark/benchmark.h>

#include "bench/GameRun.h"
#include "bench/SteadyFrames.h"
#include "engine/core/Log.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render3d/Camera.h"
#include "engine/render3d/Render3D.h"
#include "engine/render3d/TriangleList.h"
#include "engine/runtime/Runtime.h"

#include <algorithm>
#include <memory>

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

// body(state, pass, main camera) on the still game, once it has started.
template <class Body>
void OnMainCamera(benchmark::State& state, Body&& body) {
    eng::Log::SetEcho(false);
    {
        StillGame game;
        eng::Render3D* pass = game.pass();
        eng::Camera* camera = pass ? eng::Camera::Main() : nullptr;
        if (camera) {
            body(*pass, *camera);
        } else {
            state.SkipWithError("the game did not start");
        }
    }
    eng::Log::SetEcho(true);
}

// The main camera's transform, light, clip and sort alone, drawing nothing.
void BM_GameSceneTriangles(benchmark::State& state) {
    OnMainCamera(state, [&](eng::Render3D& pass, eng::Camera& camera) {
        eng::TriangleList list;
        std::vector<eng::Vertex> vertices;
        for (auto _ : state) {
            pass.BuildFrame(camera, list);
            list.Build(vertices);
            benchmark::DoNotOptimize(vertices.data());
        }
        state.counters["triangles"] = list.triangleCount();
    });
}
BENCHMARK(BM_GameSceneTriangles)->Unit(benchmark::kMillisecond)->MinTime(2);

// The rasteriser alone filling the main camera's triangles on a 750x1334 screen surface, as
// the renderer hands them over, over a plain background.
void BM_GameSceneFill(benchmark::State& state) {
    OnMainCamera(state, [&](eng::Render3D& pass, eng::Camera& camera) {
        eng::TriangleList list;
        std::vector<eng::Vertex> vertices;
        pass.BuildFrame(camera, list);
        list.Build(vertices);
        const bool blend = !std::all_of(vertices.begin(), vertices.end(), [](const eng::Vertex& v) { return v.color.A8() == 255; });
        std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> screen(
            SDL_CreateRGBSurfaceWithFormat(0, 750, 1334, 32, SDL_PIXELFORMAT_RGB888), &SDL_FreeSurface);
        for (auto _ : state) {
            SDL_FillRect(screen.get(), nullptr, 0x203040);
            eng::SoftwareRasterizer raster(*screen, SDL_Rect{0, 0, 750, 1334});
            for (size_t i = 0; i + 2 < vertices.size(); i += 3) raster.Fill(vertices[i], vertices[i + 1], vertices[i + 2], blend);
            benchmark::DoNotOptimize(screen->pixels);
        }
        state.counters["triangles"] = static_cast<double>(vertices.size() / 3);
    });
}
BENCHMARK(BM_GameSceneFill)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
