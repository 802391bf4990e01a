#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "engine/routine/Routine.h"
#include "match3/core/M3Types.h"

class FieldBoard;
class Item;
class Square;
class Combine;
class LevelManager;

// The hint search: one swap that makes a match, or none.
class AI {
public:
    struct Move {
        Item* tipItem = nullptr;             // the piece that moves
        glm::vec2 vDirection{0, 0};          // world direction it moves in (y up)
        std::vector<Item*> pieces;           // the pieces of the move
        int source = 0;  // 1 line, 2 square pattern, 3 cross, 4 bonus swap, 5 multicolour
        bool found() const { return tipItem != nullptr; }
    };

    bool autoPlay = false;
    bool gotTip = false;
    bool allowShowTip = false;
    int tipID = 0;
    bool changeTipAI = false;
    SSCombineType currentCombineType = SSCombineType::LShape;
    Move lastMove;

    // One search over the board; pure apart from the random colour skipping.
    Move FindMove(FieldBoard& board, int colors, bool tutorial, bool skipColours = false);
    // The first existing 2 x 2 block of equal pieces.
    std::vector<Item*> GetMarmaladeCombines(FieldBoard& board);
    // The search routine, hosted by the level manager.
    eng::Routine CheckPossibleCombines(LevelManager* lm);

private:
    struct Ctx;
    bool CheckSquare(Ctx& c, Square* sq, bool moveThis) const;
    Square* LookUp(Ctx& c, int row, int col, Square* from) const;
    bool LineTries(Ctx& c, Square* target, Move& out) const;
    bool CheckMatrix(Ctx& c, Square* target, const int grid[9], int findIndex) const;
    bool SquarePatterns(Ctx& c, Square* target, Move& out) const;
    bool CrossTest(Ctx& c, Square* target, Move& out) const;
    bool BonusSwap(Ctx& c, Square* target, Move& out) const;
};
