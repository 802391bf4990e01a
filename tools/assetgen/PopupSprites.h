#pragma once
#include <vector>

#include "tools/assetgen/Sprites.h"

namespace assetgen {

// Icons of the main screen's pop-ups: boosts, timers, conveyor skins, prestige badges, settings.
const std::vector<SpriteDef>& PopupSprites();
// The main list followed by the pop-up icons.
std::vector<SpriteDef> WithPopupSprites(std::vector<SpriteDef> sprites);

}  // namespace assetgen
