#pragma once
#include <vector>

#include "tools/assetgen/Sprites.h"

namespace assetgen {

// The farm's icons: the farm workers, the farm buildings, the build hammer and the task board.
const std::vector<SpriteDef>& FarmSprites();

}  // namespace assetgen
