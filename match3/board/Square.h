#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/routine/Routine.h"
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
        return Neighbor(0, 1, kBottomBit, considerRestrictions, safe);
    }
    Square* GetNeighborTop(bool considerRestrictions = true, bool safe = false) const {
        return Neighbor(0, -1, kTopBit, considerRestrictions, safe);
    }
    Square* GetNeighborLeft(bool considerRestrictions = true, bool safe = false) const {
        return Neighbor(-1, 0, kLeftBit, considerRestrictions, safe);
    }
    Square* GetNeighborRight(bool considerRestrictions = true, bool safe = false) const {
        return Neighbor(1, 0, kRightBit, considerRestrictions, safe);
    }
    bool IsDirectionRestricted(FloatPair dir) const { return (directionRestriction & DirBit(dir)) != 0; }
    // Bottom, top, left, right; missing ones left out.
    int GetAllNeghborsCross(Square* out[4]) const {
        int n = 0;
        for (Square* s : {GetNeighborBottom(), GetNeighborTop(), GetNeighborLeft(), GetNeighborRight()})
            if (s) out[n++] = s;
        return n;
    }
    FloatPair GetReverseDirection() const;
    Square* GetPreviousSquare(bool safe = false) const;
    // The cell dc columns and dr rows away (each -1, 0 or 1; none off the board), restrictions not
    // considered. The board links the cells whenever it lays them out; a pooled cell forgets them.
    Square* Near(int dc, int dr) const { return near_[NearIndex(dc, dr)]; }
    void SetNear(int dc, int dr, Square* cell) { near_[NearIndex(dc, dr)] = cell; }

    // Stack building and hits.
    void SetType(const SquareBlocks& record);
    void SetType(SSSquareTypes block, int sqLayer, SSSquareTypes obstacleType, int obLayer);
    void CreateSubblock(SSSquareTypes layerType, const SquareTypeLayer& layer);
    void CreateObstacle(SSSquareTypes obstacleType, int obLayer);
    void DestroyBlock(bool destroyTarget);
    // The top layer is the top of every cell it covers.
    bool IsCleared() const;
    // A Clear target counts this cell's picture.
    bool IsSquareToClear() const;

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
    const glm::vec2* SlideOffsets() const {
        if (slideKnown_ && slideDirection_.x == direction.x && slideDirection_.y == direction.y) return slideOffsets_;
        return WorkOutSlides();
    }
    // The cell at the k-th (0 or 1) of those offsets; none off the board.
    Square* SlideTarget(int k) const {
        const glm::vec2* offsets = SlideOffsets();
        return slideWhole_ ? Near(slideSteps_[k].x, slideSteps_[k].y) : SquareAt(GetPosition() + offsets[k]);
    }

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
    // DirBit of kDown, kUp, kLeft and kRight.
    static constexpr uint8_t kBottomBit = 1, kTopBit = 2, kLeftBit = 4, kRightBit = 8;
    static int NearIndex(int dc, int dr) { return (dr + 1) * 3 + dc + 1; }
    // The cell one step away; dirBit is the step's direction bit.
    Square* Neighbor(int dc, int dr, uint8_t dirBit, bool considerRestrictions, bool safe) const {
        if (considerRestrictions && (directionRestriction & dirBit)) return nullptr;
        return safe ? ClampedNeighbor(dc, dr) : Near(dc, dr);
    }
    // The same with the position clamped to the board.
    Square* ClampedNeighbor(int dc, int dr) const;
    const glm::vec2* WorkOutSlides() const;
    // The board's cell at a grid position.
    Square* SquareAt(glm::vec2 gridPos) const;
    void AddLayer(SquareLayer layer);
    void RefreshType();
    void HitNeighbours();
    // A hit square is looked at again after 1.5 s: a cleared target layer is counted and taken.
    eng::Routine CheckClearTarget();
    Item* item_ = nullptr;
    std::array<Square*, 9> near_{};  // the 3 x 3 block by NearIndex
    mutable FloatPair slideDirection_{0, 0};
    mutable bool slideKnown_ = false;
    mutable glm::vec2 slideOffsets_[2];
    mutable glm::ivec2 slideSteps_[2];
    mutable bool slideWhole_ = false;
};
