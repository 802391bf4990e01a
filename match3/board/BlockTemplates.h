#pragma once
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

// The layer templates stored under "Blocks/" + kind name.
class BlockTemplates {
public:
    static const BlockFlags& Get(SSSquareTypes type);
    static int GetLayersCount(SSSquareTypes type) { return Get(type).layersCount; }
};
