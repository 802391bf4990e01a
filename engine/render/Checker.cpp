/*
 * Fills an image row by row with opaque cells, choosing the colour by whether the cell's column
 * plus row is even.
 */
#include "engine/render/Checker.h"

#include <cstddef>

namespace eng {

std::vector<uint32_t> CheckerPixels(int width, int height) {
    constexpr int kCell = 8;
    std::vector<uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // RGBA bytes in memory order: r, g, b, a.
            bool magenta = (x / kCell + y / kCell) % 2 == 0;
            // Pixel (8, 0) is in cell 1 + 0, odd, so black.
            pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] =
                magenta ? 0xFFFF00FFu : 0xFF000000u;
        }
    }
    return pixels;
}

}  // namespace eng
