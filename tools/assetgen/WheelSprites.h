#pragma once
#include <vector>

#include "tools/assetgen/Sprites.h"

namespace assetgen {

// The lucky wheels, their pointer and shine, the rainbow egg and the rarity badges.
const std::vector<SpriteDef>& WheelSprites();

}  // namespace assetgen
