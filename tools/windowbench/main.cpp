// The game's frames and memory as a player's session has them, for tools/window_bench.sh:
//   window_bench save DIR                 writes the full-build save into DIR
//   window_bench play DIR [SECONDS] [--headless]
//                                         plays the game on DIR (in a window unless --headless,
//                                         then drawn every frame) and prints the frames past
//                                         half the run and the process's peak memory
// The renderer is SDL's choice, or the one SDL_RENDER_DRIVER names (software, opengl, ...).
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <SDL.h>

#include "app/GameApp.h"
#include "bench/FullBuildSave.h"
#include "bench/SteadyFrames.h"
#include "engine/core/Log.h"
#include "engine/render/SdlRenderer.h"
#include "engine/runtime/Runtime.h"

namespace {

int Usage() {
    std::fputs("usage: window_bench save DIR | window_bench play DIR [SECONDS] [--headless]\n", stderr);
    return 2;
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

int Play(const std::string& dir, double seconds, bool headless) {
    Options options;
    options.headless = headless;
    options.drawEveryFrame = headless;
    options.seconds = seconds;
    options.now = FullBuildSave::kNow + 10;
    options.seed = 1;
    options.saveDir = dir;
    GameApp app(options);
    if (!app.Setup()) return 1;
    SteadyFrames steady(eng::Runtime::Current(), seconds / 2);
    app.Play();
    SDL_RendererInfo info{};
    const char* renderer = "none";
    if (auto* sdl = dynamic_cast<eng::SdlRenderer*>(&app.screen())) {
        if (SDL_GetRendererInfo(sdl->sdl(), &info) == 0) renderer = info.name;
    }
    std::printf("renderer=%s steady_frames=%d steady_fps=%.1f steady_frame_ms=%.2f peak_rss_MB=%.1f\n", renderer,
                steady.frames(), steady.MeanMs() > 0 ? 1000.0 / steady.MeanMs() : 0.0, steady.MeanMs(),
                PeakMegabytes());
    if (steady.frames() > 0) return 0;
    std::fputs("window_bench: the session ended before half its time\n", stderr);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Usage();
    eng::Log::SetEcho(false);
    if (std::strcmp(argv[1], "save") == 0 && argc == 3) {
        FullBuildSave::Write(argv[2]);
        return 0;
    }
    if (std::strcmp(argv[1], "play") != 0) return Usage();
    double seconds = 60;
    bool headless = false;
    for (int i = 3; i < argc; ++i) {
        if (std::strcmp(argv[i], "--headless") == 0) {
            headless = true;
        } else {
            seconds = std::atof(argv[i]);
        }
    }
    return seconds > 0 ? Play(argv[2], seconds, headless) : Usage();
}
