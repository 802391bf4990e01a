#pragma once
#include <cstdint>
#include <vector>

namespace eng {

// The magenta and black checker (8-pixel cells) that stands in for a missing or broken image,
// as RGBA bytes in memory order, width * height pixels.
std::vector<uint32_t> CheckerPixels(int width, int height);

}  // namespace eng
