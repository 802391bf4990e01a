#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "match3/flow/Match3Scene.h"
#include "tests/match3/SoakHelpers.h"

namespace {

struct Puzzle {
    Puzzle() {
        eng::Log::SetEcho(false);
        runtime = std::make_unique<eng::Runtime>();
        runtime->SetWallClock(std::make_unique<eng::FakeWallClock>());
        scene = Match3Scene::Create();
        scene.levelManager->instantAnimation = true;
    }
    void Start(int seed) {
        auto level = soak::GenerateLevel(9, 9, seed);
        for (auto& cell : level->fields[0].levelSquares) {
            cell.block = SSSquareTypes::EmptySquare;  // full boards: no holes or blocks
            cell.blocks.clear();
        }
        level->fields[0].layers = 0;
        level->CheckLayers();
        scene.levelManager->RecycleAll();
        scene.levelManager->levelSource = [level](int) { return level; };
        scene.levelManager->SetGameStatus(SSGameState::PrepareGame);
    }
    std::unique_ptr<eng::Runtime> runtime;
    Match3Scene scene;
};

// One hint search on random full 9 x 9 boards (colours redrawn between searches, outside the timing).
void BM_HintSearch(benchmark::State& state) {
    Puzzle p;
    p.Start(1);
    LevelManager& lm = *p.scene.levelManager;
    FieldBoard& board = *lm.field();
    constexpr int kBoards = 64;
    std::vector<std::vector<int>> colours(kBoards);
    auto& random = p.runtime->random();
    for (auto& c : colours)
        for (int i = 0; i < 81; ++i) c.push_back(random.Range(0, 4));
    auto items = board.GetItems();
    int found = 0;
    size_t k = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto& c = colours[k++ % kBoards];
        for (size_t i = 0; i < items.size(); ++i) items[i]->SetColor(c[i]);
        state.ResumeTiming();
        auto move = lm.ai.FindMove(board, 4, false);
        found += move.found();
        benchmark::DoNotOptimize(move.tipItem);
    }
    state.counters["found"] = benchmark::Counter(found, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HintSearch);

// The worst case: a full board with no move (every colour and square tried).
void BM_HintSearchNoMove(benchmark::State& state) {
    Puzzle p;
    p.Start(2);
    LevelManager& lm = *p.scene.levelManager;
    FieldBoard& board = *lm.field();
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) board.GetSquare(c, r)->item()->SetColor((c + 2 * (r % 2) + (r / 2) % 2) % 4);
    for (auto _ : state) benchmark::DoNotOptimize(lm.ai.FindMove(board, 4, false).tipItem);
}
BENCHMARK(BM_HintSearchNoMove);

// Random-play turns with instant animation: the hint's move, the cascade, refill, until still.
void BM_RandomPlayTurns(benchmark::State& state) {
    Puzzle p;
    int seed = 10;
    p.Start(seed);
    int64_t turns = 0;
    for (auto _ : state) {
        auto r = soak::PlayTurn(*p.runtime, *p.scene.levelManager);
        turns += r.played;
        if (turns % 500 == 499) p.Start(++seed);
    }
    state.counters["turns/s"] = benchmark::Counter(static_cast<double>(turns), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RandomPlayTurns)->Unit(benchmark::kMicrosecond);

// The same with special pieces and boosters in play: a bonus planted every 7th turn, a bomb or
// area shot every 11th, and every combination the hint's moves make.
void BM_RandomPlayWithSpecials(benchmark::State& state) {
    Puzzle p;
    int seed = 20;
    p.Start(seed);
    LevelManager& lm = *p.scene.levelManager;
    int64_t turns = 0, step = 0;
    for (auto _ : state) {
        ++step;
        if (step % 7 == 3) soak::PlantSpecial(*p.runtime, lm);
        if (step % 11 == 5) soak::FireBooster(*p.runtime, lm);
        auto r = soak::PlayTurn(*p.runtime, lm);
        turns += r.played;
        if (turns % 500 == 499) p.Start(++seed);
    }
    state.counters["turns/s"] = benchmark::Counter(static_cast<double>(turns), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RandomPlayWithSpecials)->Unit(benchmark::kMicrosecond);

}  // namespace
