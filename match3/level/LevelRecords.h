#pragma once
#include <string>
#include <vector>

#include "match3/core/M3Types.h"

// The records a level asset carries, field by field.

struct IntPair {
    int x = 0;
    int y = 0;
    bool operator==(const IntPair&) const = default;
};

struct FloatPair {
    float x = 0;
    float y = 0;
    bool operator==(const FloatPair&) const = default;
};

struct GuiRect {
    float x = 0, y = 0, width = 0, height = 0;
};

// One layer of a cell.
struct SquareTypeLayer {
    SSSquareTypes squareType = SSSquareTypes::NONE;
    bool anotherSquare = false;
    IntPair originalPos;
    bool rotate = false;
    IntPair size{1, 1};
};

// The piece a cell starts with.
struct ItemForEditor {
    int Color = 0;
    SSItemsTypes ItemType = SSItemsTypes::NONE;
    std::string Texture;  // the editor's image; set means "place this piece"
    bool EnableMarmaladeTargets = false;
    std::vector<IntPair> TargetMarmaladePositions;
    int order = 0;

    bool placesPiece() const { return !Texture.empty() || ItemType != SSItemsTypes::NONE; }
};

// One cell of a board.
struct SquareBlocks {
    std::vector<SquareTypeLayer> blocks;
    SSSquareTypes block = SSSquareTypes::EmptySquare;
    int blockLayer = 1;
    SSSquareTypes obstacle = SSSquareTypes::NONE;
    int obstacleLayer = 1;
    IntPair position;
    FloatPair direction{0, -1};
    bool enterSquare = false;
    bool isEnterTeleport = false;
    IntPair teleportCoordinatesLinked{-1, -1};
    IntPair teleportCoordinatesLinkedBack{-1, -1};
    GuiRect guiRect;
    ItemForEditor item;

    SSSquareTypes TopLayer() const {
        return blocks.empty() ? SSSquareTypes::NONE : blocks.back().squareType;
    }
};
