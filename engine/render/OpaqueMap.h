#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace eng {

// Counts of fully opaque pixels, summed over rectangles, so a copy can skip blending where
// its source is opaque (the software renderer blends many times slower than it copies).
class OpaqueMap {
public:
    OpaqueMap() = default;
    OpaqueMap(const uint32_t* rgba, int w, int h, int pitchPixels) : w_(w), sums_((w + 1) * (h + 1), 0) {
        for (int y = 0; y < h; ++y) {
            int row = 0;
            for (int x = 0; x < w; ++x) {
                row += (rgba[y * pitchPixels + x] >> 24) == 0xFF;
                sums_[(y + 1) * (w + 1) + x + 1] = sums_[y * (w + 1) + x + 1] + row;
            }
        }
    }
    bool Opaque(const SDL_Rect& r) const {
        if (sums_.empty() || r.w <= 0 || r.h <= 0) return false;
        int x0 = r.x, y0 = r.y, x1 = r.x + r.w, y1 = r.y + r.h;
        if (x0 < 0 || y0 < 0 || x1 > w_ || (y1 + 1) * (w_ + 1) > static_cast<int>(sums_.size())) return false;
        int count = At(x1, y1) - At(x0, y1) - At(x1, y0) + At(x0, y0);
        return count == r.w * r.h;
    }

private:
    int At(int x, int y) const { return sums_[y * (w_ + 1) + x]; }
    int w_ = 0;
    std::vector<int> sums_;
};

}  // namespace eng
