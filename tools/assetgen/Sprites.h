#pragma once
#include <functional>
#include <string>
#include <vector>

#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/Theme.h"

namespace assetgen {

// One generated sprite, written as Atlas/<atlas>/<name>.png.
struct SpriteDef {
    std::string atlas;
    std::string name;
    int width;
    int height;
    float unit;  // drawing units: pixels per unit (the width for icons drawn in 0..1)
    std::function<void(Canvas&, Theme&)> draw;
};

const std::vector<SpriteDef>& Sprites();
// The list with the research, manager-card and chest sprites appended.
std::vector<SpriteDef> WithProgressSprites(std::vector<SpriteDef> sprites);

}  // namespace assetgen
