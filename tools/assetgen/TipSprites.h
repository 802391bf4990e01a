#pragma once
#include <vector>

#include "tools/assetgen/Sprites.h"

namespace assetgen {

// Icons of the tip bubbles and their pop-ups: hint, sale, news, gift box, golden products,
// and the guide pictures.
const std::vector<SpriteDef>& TipSprites();

}  // namespace assetgen
