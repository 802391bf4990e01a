#pragma once
#include <vector>

#include "match3/level/LevelRecords.h"

// One board of a level.
class FieldData {
public:
    int hashCode = 0;
    int subLevel = 1;
    int maxRows = 9;
    int maxCols = 9;
    bool noRegenLevel = false;
    std::vector<SquareBlocks> levelSquares = std::vector<SquareBlocks>(81);
    int bombTimer = 15;
    int layers = 0;

    // Older one-block cells become layer lists; runs once (layers != 0 afterwards).
    void ConvertToLayered();
    static void AddLayers(SquareBlocks& cell, SSSquareTypes type, int layers);
    FieldData DeepCopy() const;
    int NewHash() const;
};
