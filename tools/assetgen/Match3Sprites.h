#pragma once
#include <vector>

#include "tools/assetgen/Sprites.h"

namespace assetgen {

// The egg match's board art: cells, layers, eggs by colour and kind, effects, boosters.
const std::vector<SpriteDef>& Match3Sprites();

}  // namespace assetgen
