#pragma once
#include <algorithm>
#include <vector>

#include <glm/vec2.hpp>

#include "match3/level/FieldData.h"
#include "match3/pool/PoolObject.h"

class Square;
class Item;
class Combine;

// One board of a level: the cell grid, its fall chains and every board query.
class FieldBoard : public PoolObject {
public:
    float squareWidth = 1.2f;
    float squareHeight = 1.2f;
    glm::vec2 firstSquarePosition{0, 0};
    glm::vec2 position{0, 0};
    FieldData* fieldData = nullptr;
    std::vector<Square*> squaresArray;
    int enterPoints = 0;
    bool IngredientsByEditor = false;
    // Seconds a fall leg of one cell takes; 0 settles falls at once.
    float fallTimePerCell = 0.1f;
    float destroyTime = 0.25f;

    int maxRows() const { return fieldData ? fieldData->maxRows : 0; }
    int maxCols() const { return fieldData ? fieldData->maxCols : 0; }

    void CreateField();
    void Recycle();
    glm::vec2 GetPosition() const { return position; }
    // World position of the middle of the grid.
    glm::vec2 BoardCentre() const;

    Square* GetSquare(int col, int row, bool safe = false) const {
        int rows = maxRows(), cols = maxCols();
        if (safe) {
            col = std::clamp(col, 0, cols - 1);
            row = std::clamp(row, 0, rows - 1);
        }
        if (col < 0 || row < 0 || row >= rows || col >= cols) return nullptr;
        size_t i = static_cast<size_t>(row * cols + col);
        return i < squaresArray.size() ? squaresArray[i] : nullptr;
    }
    Square* GetSquare(glm::vec2 gridPos) const;
    std::vector<Square*> GetEmptySquares() const;
    std::vector<Square*> GetBottomRow() const;
    const std::vector<std::vector<Square*>>& GetSquareSequence() const { return sequences_; }
    int CountSquaresByType(SSSquareTypes type) const;

    std::vector<Item*> GetItems(bool onlySimple = false, const std::vector<Item*>* exceptItems = nullptr,
                                bool nonDestroying = false) const;
    std::vector<Item*> GetRandomItems(int count) const;
    std::vector<Item*> GetItemsByColor(int color) const;
    std::vector<Item*> GetAllExtaItems() const;
    // Pieces on cells with no cross neighbour or that cannot be left.
    std::vector<Item*> GetLonelyItemsOrCage() const;
    // Destroys the 3 x 3 block's pieces (the exploding piece named) and hits its cells.
    void DestroyItemsAround(Square& square, Item* item1);
    Item* ItemAt(glm::vec2 worldPos) const;

    void GenerateNewItems(bool falling);
    Item* GenSimpleItem(bool falling, Square* square);
    void RegenItems(bool falling);
    // Re-colours the first fill until no ready match is left.
    void DeleteMatches();
    void ChangeFoundCombines(const std::vector<std::vector<Item*>>& lists);
    void CreateMarmalade();

    // Moves pieces on by dt seconds: falls, slides, refills, destroy animations.
    // Returns whether anything is still moving.
    bool Step(float dt);
    // Plays falls, slides, refills and landings out at once.
    void Settle();
    bool AnyFalling() const;
    bool AnyDestroying() const;
    // Destroying pieces whose kind effect has not started yet.
    bool AnyPendingDestroy() const;
    bool refillEnabled = true;

private:
    Square* CreateSquare(int col, int row);
    // Links every cell to the cells of its 3 x 3 block; run whenever the cells are laid out anew.
    void LinkNeighbours();
    Square* GetEnterPoint(Square* cell) const;
    void BuildSequences();
    void ComputeUpdateOrder();
    bool MovePieces(bool instant);
    bool Refill();
    bool Slides();
    // Returns whether a piece that reached its cell went on to a further one.
    bool AdvanceMotion(float dt, bool instant);
    bool FinishDestroys(float dt, bool instant);
    bool RunLandings();
    // A cell a piece could fall, slide or be refilled into.
    bool HasOpenSquare() const;
    // Nothing for Settle to do: no open cell, and no piece falling, landing, protected or due to be destroyed.
    bool AtRest() const;

    std::vector<std::vector<Square*>> sequences_;
    std::vector<Square*> updateOrder_;
    bool settleGaveUp_ = false;  // said once in the log
};
