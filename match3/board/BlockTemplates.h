#pragma once
#include <array>
#include <string>

#include "match3/core/M3Types.h"

// The flags of a layer kind: what a piece may do on a cell whose top layer it is.
struct BlockFlags {
    bool canMoveIn = true;
    bool canMoveOut = true;
    bool cannotBeDestroy = false;
    bool undestroyable = false;
    bool aboveItem = false;
    int score = 0;
    int layersCount = 1;  // looks of a layered kind, one per hit level
    bool exists = true;   // a template is stored for the kind
};

namespace block_detail {
inline constexpr BlockFlags Make(bool in, bool out, bool undestroyable, bool above, int score, int layers, bool exists = true) {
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

inline constexpr std::array<BlockFlags, 10> kTable = {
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
}  // namespace block_detail

// The layer templates stored under "Blocks/" + kind name.
class BlockTemplates {
public:
    static const BlockFlags& Get(SSSquareTypes type) {
        auto i = static_cast<size_t>(type);
        return block_detail::kTable[i < block_detail::kTable.size() ? i : 0];
    }
    static int GetLayersCount(SSSquareTypes type) { return Get(type).layersCount; }
};
