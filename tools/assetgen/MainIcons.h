#pragma once
#include <vector>

#include "tools/assetgen/Sprites.h"

namespace assetgen {

// Icons of the main screen's feature buttons (shop, achievements, season, settings).
const std::vector<SpriteDef>& MainIcons();

}  // namespace assetgen
