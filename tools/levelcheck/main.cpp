// levelcheck: plays every shipped egg-match level with seeded bot runs and prints one line a level.
//   levelcheck [--levels FIRST-LAST] [--seeds N] [--first-seed S] [--think SECONDS] [--detail]
// --detail adds, under each level, the moves or seconds left and the score of every won run.
// Exits 1 when a level cannot be played or is never won.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "match3/flow/Match3Scene.h"
#include "tools/levelcheck/LevelChecker.h"

int main(int argc, char** argv) {
    int first = 1, last = 100, seeds = 20;
    uint64_t firstSeed = 1;
    float think = 4.f;
    bool detail = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool more = i + 1 < argc;
        if (a == "--levels" && more) {
            std::string v = argv[++i];
            auto dash = v.find('-');
            first = std::atoi(v.substr(0, dash).c_str());
            last = dash == std::string::npos ? first : std::atoi(v.substr(dash + 1).c_str());
        } else if (a == "--seeds" && more) {
            seeds = std::atoi(argv[++i]);
        } else if (a == "--first-seed" && more) {
            firstSeed = std::strtoull(argv[++i], nullptr, 10);
        } else if (a == "--detail") {
            detail = true;
        } else if (a == "--think" && more) {
            think = std::strtof(argv[++i], nullptr);
        } else {
            std::fprintf(stderr, "levelcheck: unknown argument %s\n"
                                 "usage: levelcheck [--levels FIRST-LAST] [--seeds N] [--first-seed S] [--think SECONDS] [--detail]\n",
                         a.c_str());
            return 2;
        }
    }
    if (first < 1 || last < first || seeds < 1) {
        std::fprintf(stderr, "levelcheck: empty level range or no seeds\n");
        return 2;
    }
    eng::Runtime runtime;
    Match3Scene scene = Match3Scene::Create();
    LevelChecker checker(runtime, *scene.levelManager);
    checker.thinkSeconds = think;
    std::vector<uint64_t> list;
    for (int s = 0; s < seeds; ++s) list.push_back(firstSeed + static_cast<uint64_t>(s));
    std::printf("seeds %llu..%llu, a move every %.1f s\n%s\n", static_cast<unsigned long long>(firstSeed),
                static_cast<unsigned long long>(firstSeed + seeds - 1), think, LevelChecker::Header().c_str());
    int bad = 0;
    for (int level = first; level <= last; ++level) {
        LevelChecker::Report r = checker.Check(level, list);
        std::printf("%s\n", LevelChecker::Line(r).c_str());
        if (detail) {
            std::printf("  left");
            for (int v : r.left) std::printf(" %d", v);
            std::printf("\n  scores");
            for (int v : r.scores) std::printf(" %d", v);
            std::printf("\n");
        }
        std::fflush(stdout);
        if (!r.error.empty() || r.wins == 0) ++bad;
    }
    return bad ? 1 : 0;
}
