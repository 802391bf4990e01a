#include "match3/board/BlockTemplates.h"

#include <array>

namespace {
constexpr BlockFlags Make(bool in, bool out, bool undestroyable, bool above, int score, int layers, bool exists = true) {
    BlockFlags f;
    f.canMoveIn = in;
    f.canMoveOut = out;
    f.undestroyable = undestroyable;
    f.aboveItem = above;
    f.score = score;
    f.layersCount = layers;
    f.exists = exists;
    return f;
}

constexpr std::array<BlockFlags, 10> kTable = {
    Make(false, false, false, false, 0, 1, false),  // NONE
    Make(true, true, false, false, 0, 1),           // EmptySquare (the cell itself)
    Make(true, true, false, false, 20, 2),          // SugarSquare
    Make(true, false, false, true, 20, 1),          // WireBlock: a cage lets pieces in
    Make(false, false, false, false, 30, 3),        // SolidBlock
    Make(false, false, false, false, 30, 1),        // ThrivingBlock
    Make(true, true, false, false, 10, 1),          // JellyBlock
    Make(true, true, false, false, 0, 1),           // SpiralBlock (makes a piece)
    Make(false, false, true, false, 0, 1),          // UndestrBlock
    Make(false, false, false, false, 50, 1),        // BigBlock
};
}  // namespace

const BlockFlags& BlockTemplates::Get(SSSquareTypes type) {
    auto i = static_cast<size_t>(type);
    return kTable[i < kTable.size() ? i : 0];
}
