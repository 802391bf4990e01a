#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "match3/board/BlockTemplates.h"
#include "match3/level/LevelRecords.h"
#include "match3/pool/PoolObject.h"

class FieldBoard;
class Item;

// One layer object of a cell's stack.
struct SquareLayer {
    SSSquareTypes type = SSSquareTypes::EmptySquare;
    BlockFlags flags;
    bool targetMarked = false;   // counts for a target
    const void* anchor = nullptr;  // shared big block: the anchor cell
};

// A board cell: a layer stack, at most one piece, fall direction and chain links.
class Square : public PoolObject {
public:
    // Direction bits of the restriction mask.
    static uint8_t DirBit(FloatPair dir);
    static bool SameDir(FloatPair a, FloatPair b);
    static constexpr FloatPair kDown{0, -1}, kUp{0, 1}, kLeft{-1, 0}, kRight{1, 0};

    int row = 0, col = 0;
    SSSquareTypes type = SSSquareTypes::EmptySquare;
    bool cannotBeDestroy = false;
    bool undestroyable = false;
    FloatPair direction = kDown;
    bool isEnterPoint = false;
    Square* enterSquare = nullptr;
    Square* nextSquare = nullptr;
    IntPair teleportDestinationCoord{-1, -1};
    Square* teleportDestination = nullptr;
    Square* teleportOrigin = nullptr;
    FieldBoard* field = nullptr;
    std::vector<SquareLayer> subSquares;
    bool linkedEnterSquare = false;
    uint8_t directionRestriction = 0;
    int sequence = -1;  // index of the fall chain on the board
    int orderInSequence = 0;
    std::vector<Square*> sequenceBeforeThisSquare;
    int destroyIteration = 0;
    float destroyGuardTimer = 0;
    int borderCount = 0;  // outline and direction-border pieces
    bool isSquareToClear = false;
    bool hasTeleportMarker = false;
    const void* marmaladeTarget = nullptr;  // the fly that claimed this cell
    int thrivingMove = -1;  // spreading block: the last move it handled

    Item* item() const { return item_; }
    void SetItem(Item* piece) { item_ = piece; }

    // Layer queries.
    const BlockFlags& Top() const {
        if (!subSquares.empty()) return subSquares.back().flags;
        return BlockTemplates::Get(type == SSSquareTypes::NONE ? SSSquareTypes::NONE : SSSquareTypes::EmptySquare);
    }
    bool CanGoInto() const { return Top().canMoveIn && !Top().undestroyable; }
    bool CanGoOut() const { return Top().canMoveOut && !Top().undestroyable; }
    bool IsObstacle() const { return !Top().canMoveIn || !Top().canMoveOut || Top().undestroyable; }
    bool IsFree() const { return type != SSSquareTypes::NONE && !IsObstacle(); }
    bool IsNone() const { return type == SSSquareTypes::NONE; }
    bool IsAvailable() const { return type != SSSquareTypes::NONE && !Top().undestroyable; }
    bool IsUndestroyable() const { return Top().undestroyable; }
    bool IsHaveDestroybleObstacle() const { return !Top().undestroyable && !Top().canMoveIn; }
    bool IsTypeExist(SSSquareTypes t) const;
    bool IsBottom() const { return orderInSequence == 0; }
    glm::vec2 GetPosition() const { return {static_cast<float>(col), static_cast<float>(row)}; }
    glm::vec2 WorldPosition() const;
    std::string GetSprite() const;

    // Neighbours (restrictions considered unless told otherwise).
    Square* GetNeighborBottom(bool considerRestrictions = true, bool safe = false) const {
        return Neighbor(kBottomSide, considerRestrictions, safe);
    }
    Square* GetNeighborTop(bool considerRestrictions = true, bool safe = false) const {
        return Neighbor(kTopSide, considerRestrictions, safe);
    }
    Square* GetNeighborLeft(bool considerRestrictions = true, bool safe = false) const {
        return Neighbor(kLeftSide, considerRestrictions, safe);
    }
    Square* GetNeighborRight(bool considerRestrictions = true, bool safe = false) const {
        return Neighbor(kRightSide, considerRestrictions, safe);
    }
    bool IsDirectionRestricted(FloatPair dir) const { return (directionRestriction & DirBit(dir)) != 0; }
    // Bottom, top, left, right; missing ones left out.
    int GetAllNeghborsCross(Square* out[4]) const;
    FloatPair GetReverseDirection() const;
    Square* GetPreviousSquare(bool safe = false) const;
    // The cells below, above, left and right on the grid (none off the board); the board sets them
    // whenever it lays its cells out, and a cell returned to the pool forgets them.
    void SetGridNeighbours(Square* bottom, Square* top, Square* left, Square* right) {
        grid_ = {bottom, top, left, right};
    }

    // Stack building and hits.
    void SetType(const SquareBlocks& record);
    void SetType(SSSquareTypes block, int sqLayer, SSSquareTypes obstacleType, int obLayer);
    void CreateSubblock(SSSquareTypes layerType, const SquareTypeLayer& layer);
    void CreateObstacle(SSSquareTypes obstacleType, int obLayer);
    void DestroyBlock(bool destroyTarget);

    // Pieces.
    Item* GenItem(bool falling, SSItemsTypes itemType, int color, const ItemForEditor* editorItem);

    // Fall chain.
    std::vector<Square*> GetSeqBeforeFromThis() const;
    Item* GetItemAbove() const;
    bool IsItemAbove() const;
    bool IsHaveItemsAbove() const;
    bool IsHaveFallingItemsAbove() const;
    bool IsHaveSolidAbove() const;
    Square* GetNextSquareRecursively(const Square* origin);
    // The two diagonal cells a piece here may slide to, as offsets (worked out once per direction).
    const glm::vec2* SlideOffsets() const;

    // Matching.
    int GetMatchColorAround(int color) const;
    // The colours two cells down, up, right and left (nearest first; -1 for none).
    std::array<int, 8> ColorsAround() const;
    static int GetMatchColorAround(const std::array<int, 8>& around, int color);
    std::vector<Item*> FindMatchesAround(SSFindSeparating separating, int matches) const;

    // Borders, teleports and next cell, set while the board is built.
    void SetBorderDirection();
    void SetBorderDirection(FloatPair dir);
    void SetSquareRestriction(FloatPair dir);
    void SetOutline();
    void SetTeleports();
    void SetDirection();

    // Back to the pool with everything it holds.
    void Recycle();

protected:
    void OnActivate() override;

private:
    // Sides in the order of the direction bits: kDown (bottom), kUp (top), kLeft, kRight.
    enum GridSide { kBottomSide, kTopSide, kLeftSide, kRightSide };
    Square* Neighbor(GridSide side, bool considerRestrictions, bool safe) const {
        if (considerRestrictions && (directionRestriction & (1u << side))) return nullptr;
        return safe ? ClampedNeighbor(side) : grid_[side];
    }
    // The side's cell with the position clamped to the board.
    Square* ClampedNeighbor(GridSide side) const;
    void AddLayer(SquareLayer layer);
    void RefreshType();
    void HitNeighbours();
    Item* item_ = nullptr;
    std::array<Square*, 4> grid_{};  // by GridSide
    mutable FloatPair slideDirection_{0, 0};
    mutable bool slideKnown_ = false;
    mutable glm::vec2 slideOffsets_[2];
};
