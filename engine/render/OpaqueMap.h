#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace eng {

// Counts of fully opaque pixels, summed over rectangles, so a copy can skip blending where
// its source is opaque (the software renderer blends many times slower than it copies), and
// the image's colour when it has only one, so a copy of it can be a fill.
class OpaqueMap {
public:
    OpaqueMap() = default;
    OpaqueMap(const uint32_t* rgba, int w, int h, int pitchPixels) : w_(w), sums_((w + 1) * (h + 1), 0) {
        bool single = w > 0 && h > 0;
        for (int y = 0; y < h; ++y) {
            int row = 0;
            for (int x = 0; x < w; ++x) {
                uint32_t pixel = rgba[y * pitchPixels + x];
                row += (pixel >> 24) == 0xFF;
                single = single && pixel == rgba[0];
                sums_[(y + 1) * (w + 1) + x + 1] = sums_[y * (w + 1) + x + 1] + row;
            }
        }
        single_ = single;
        if (single) colour_ = rgba[0];
    }
    bool Opaque(const SDL_Rect& r) const {
        if (sums_.empty() || r.w <= 0 || r.h <= 0) return false;
        int x0 = r.x, y0 = r.y, x1 = r.x + r.w, y1 = r.y + r.h;
        if (x0 < 0 || y0 < 0 || x1 > w_ || (y1 + 1) * (w_ + 1) > static_cast<int>(sums_.size())) return false;
        int count = At(x1, y1) - At(x0, y1) - At(x1, y0) + At(x0, y0);
        return count == r.w * r.h;
    }

    // The one colour (RGBA32 bytes) of every pixel, if the image has only one.
    bool SingleColour(uint32_t& rgba) const {
        rgba = colour_;
        return single_;
    }

private:
    int At(int x, int y) const { return sums_[y * (w_ + 1) + x]; }
    int w_ = 0;
    std::vector<int> sums_;
    bool single_ = false;
    uint32_t colour_ = 0;
};

}  // namespace eng
