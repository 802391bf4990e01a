#pragma once
#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "match3/board/FieldBoard.h"
#include "match3/board/Square.h"
#include "match3/flow/LevelManager.h"
#include "match3/level/LevelData.h"
#include "match3/pieces/Item.h"

// Generated play levels and the random-play driver shared by the soak test and the benchmark.
namespace soak {

// A rows x cols board with a few holes and solid blocks, huge limits and an unreachable target.
inline std::shared_ptr<LevelData> GenerateLevel(int rows, int cols, int seed) {
    auto& random = eng::Runtime::Current().random();
    random.Seed(static_cast<uint64_t>(seed));
    auto level = std::make_shared<LevelData>(true, 1);
    level->target.name = "CollectItems";
    level->limit = 1'000'000;
    level->colorLimit = 4;
    level->subTargetsContainers.push_back({"Item", 1, 1, 1, "item_0"});
    FieldData f;
    f.maxRows = rows;
    f.maxCols = cols;
    f.levelSquares.assign(static_cast<size_t>(rows * cols), SquareBlocks{});
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            SquareBlocks& b = f.levelSquares[r * cols + c];
            b.position = {c, r};
            b.enterSquare = r == 0;
            if (r > 0 && r < rows - 1 && random.Range(0, 30) == 0) b.block = SSSquareTypes::NONE;
            if (r == rows - 1 && random.Range(0, 6) == 0) {
                SquareTypeLayer base, solid;
                base.squareType = SSSquareTypes::EmptySquare;
                solid.squareType = SSSquareTypes::SolidBlock;
                b.blocks = {base, solid};
            }
        }
    level->fields.push_back(f);
    level->targetRows.push_back({0, {{"item_0", true}}, 1'000'000, false, false});
    auto play = std::make_shared<LevelData>(level->DeepCopy(1));
    play->CheckLayers();
    play->InitTargetObjects(true);
    return play;
}

struct TurnResult {
    bool played = false;  // a hint move was made
    bool stood = false;
    int source = 0;
};

// Makes the hint's move and plays the turn out on the virtual clock.
inline TurnResult PlayTurn(eng::Runtime& rt, LevelManager& lm) {
    TurnResult result;
    for (int i = 0; i < 400 && lm.gameStatus != SSGameState::Playing; ++i) rt.Frame(0.1);
    FieldBoard* board = lm.field();
    if (!board || lm.gameStatus != SSGameState::Playing) return result;
    AI::Move move = lm.ai.FindMove(*board, lm.levelData->colorLimit, false);
    if (!move.found()) {
        rt.Frame(0.1);
        return result;
    }
    int moveID = lm.moveID;
    Item* tip = move.tipItem;
    tip->ResetDrag();
    lm.SetDragBlocked(false);
    tip->SwitchDirection(-move.vDirection);
    result.played = true;
    result.source = move.source;
    for (int i = 0; i < 10000; ++i) {
        rt.Frame(1.0 / 60);
        if (!lm.TurnRunning() && !lm.BoardBusy()) break;
    }
    result.stood = lm.moveID == moveID + 1;
    return result;
}

// Plays out whatever is running on the virtual clock.
inline void SettleAll(eng::Runtime& rt, LevelManager& lm) {
    for (int i = 0; i < 20000; ++i) {
        rt.Frame(1.0 / 60);
        if (!lm.TurnRunning() && !lm.BoardBusy()) break;
    }
}

// Turns a random plain piece into a random bonus kind.
inline void PlantSpecial(eng::Runtime& rt, LevelManager& lm) {
    FieldBoard* board = lm.field();
    if (!board || lm.gameStatus != SSGameState::Playing) return;
    auto pieces = board->GetRandomItems(1);
    if (pieces.empty()) return;
    pieces[0]->nextType = static_cast<SSItemsTypes>(rt.random().Range(1, 6));
    pieces[0]->ChangeType(false, false);
}

// Fires the bomb or the area booster at a random piece and plays it out.
inline void FireBooster(eng::Runtime& rt, LevelManager& lm) {
    FieldBoard* board = lm.field();
    if (!board || lm.gameStatus != SSGameState::Playing || lm.TurnRunning()) return;
    auto pieces = board->GetRandomItems(1);
    if (pieces.empty()) return;
    lm.UseBoost(rt.random().Range(0, 2) == 0 ? SSBoostType::Bomb : SSBoostType::ExplodeArea);
    lm.SetDragBlocked(false);
    lm.Press(pieces[0]->position);
    lm.Release();
    SettleAll(rt, lm);
    lm.UseBoost(SSBoostType::None);
}

}  // namespace soak
