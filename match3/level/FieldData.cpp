/*
 * Turns cells that name one block and one obstacle into bottom-to-top layer lists, and gives board
 * copies fresh hash codes.
 */
#include "match3/level/FieldData.h"

#include <algorithm>

namespace {
int NextHash() {
    static int counter = 0x5a17;
    return ++counter;
}
}  // namespace

int FieldData::NewHash() const { return NextHash(); }

void FieldData::ConvertToLayered() {
    if (layers != 0) return;
    for (auto& cell : levelSquares) {
        if (!cell.blocks.empty() || cell.block == SSSquareTypes::NONE) continue;
        SquareTypeLayer empty;
        // EmptySquare goes in first and the obstacle last, because TopLayer reads the back of the
        // list.
        empty.squareType = SSSquareTypes::EmptySquare;
        cell.blocks.push_back(empty);
        AddLayers(cell, cell.block, cell.blockLayer);
        AddLayers(cell, cell.obstacle, cell.obstacleLayer);
    }
    int most = 0;
    for (auto& cell : levelSquares) most = std::max(most, static_cast<int>(cell.blocks.size()));
    layers = most;
}

// With a type at or above SugarSquare, count 2 adds two equal layers; lower types add nothing.
void FieldData::AddLayers(SquareBlocks& cell, SSSquareTypes type, int count) {
    if (type < SSSquareTypes::SugarSquare || count < 1) return;
    SquareTypeLayer layer;
    layer.squareType = type;
    for (int i = 0; i < count; ++i) cell.blocks.push_back(layer);
}

FieldData FieldData::DeepCopy() const {
    FieldData copy = *this;
    copy.hashCode = NextHash();
    return copy;
}
