#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

// The pixels of an image's rows that show, as spans of solid pixels (they hide what lies under
// them) and of mixed ones; hidden pixels are left out. A short solid run beside mixed pixels
// joins them, so that a span is worth its own loop.
//
//   spans.Build(w, h, [&](int x, int y) { return alpha(x, y) == 0 ? Kind::Hidden : ...; });
//   spans.ForEach(y, x0, x1, [&](int a, int b, bool solid) { ... });
class RowSpans {
public:
    enum class Kind : uint8_t { Hidden, Solid, Mixed };

    template <class KindAt>
    void Build(int w, int h, KindAt kindAt) {
        spans_.clear();
        rows_.assign(1, 0);
        for (int y = 0; y < h; ++y) {
            int start = 0;
            Kind run = Kind::Hidden;
            for (int x = 0; x < w; ++x) {
                const Kind kind = kindAt(x, y);
                if (kind == run) continue;
                Add(start, x, run);
                start = x;
                run = kind;
            }
            Add(start, w, run);
            rows_.push_back(static_cast<uint32_t>(spans_.size()));
        }
    }

    bool empty() const { return rows_.empty(); }

    // The spans of row y cut to columns [x0, x1), left to right: each(a, b, solid).
    template <class Each>
    void ForEach(int y, int x0, int x1, Each each) const {
        const Span* span = First(y, x0);
        const Span* end = spans_.data() + rows_[static_cast<size_t>(y) + 1];
        for (; span != end && span->x0 < x1; ++span) {
            const int a = span->x0 > x0 ? span->x0 : x0, b = span->x1 < x1 ? span->x1 : x1;
            each(a, b, span->solid);
        }
    }

private:
    static constexpr int kShortSolid = 8;
    struct Span {
        int x0, x1;  // x1 excluded
        bool solid;
    };
    void Add(int x0, int x1, Kind kind);
    // The first span of row y that ends past column x.
    const Span* First(int y, int x) const;

    std::vector<Span> spans_;
    std::vector<uint32_t> rows_;  // each row's first span, then one past the last row's
};

}  // namespace eng
