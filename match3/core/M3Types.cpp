/*
 * Converts item and square types to their names and back through two tables indexed by enum value,
 * so the order of each table must follow its enum in M3Types.h.
 */
#include "match3/core/M3Types.h"

#include <array>

namespace {
constexpr std::array<const char*, 9> kItemNames = {
    "NONE", "MULTICOLOR", "MARMALADE", "PACKAGE", "VERTICAL_STRIPED",
    "HORIZONTAL_STRIPED", "INGREDIENT", "SPIRAL", "TimeBomb"};
constexpr std::array<const char*, 10> kSquareNames = {
    "NONE", "EmptySquare", "SugarSquare", "WireBlock", "SolidBlock",
    "ThrivingBlock", "JellyBlock", "SpiralBlock", "UndestrBlock", "BigBlock"};

// The match is exact and case-sensitive; on failure out keeps the caller's value.
template <typename E, size_t N>
bool Parse(const std::array<const char*, N>& names, std::string_view name, E& out) {
    for (size_t i = 0; i < N; ++i) {
        if (name == names[i]) {
            out = static_cast<E>(i);
            return true;
        }
    }
    return false;
}
}  // namespace

const char* ItemTypeName(SSItemsTypes type) {
    // A negative value wraps to a huge size_t, so the one bounds check below covers both ends of
    // the range.
    auto i = static_cast<size_t>(type);
    return i < kItemNames.size() ? kItemNames[i] : "NONE";
}

const char* SquareTypeName(SSSquareTypes type) {
    auto i = static_cast<size_t>(type);
    return i < kSquareNames.size() ? kSquareNames[i] : "NONE";
}

bool ParseItemType(std::string_view name, SSItemsTypes& out) { return Parse(kItemNames, name, out); }
bool ParseSquareType(std::string_view name, SSSquareTypes& out) { return Parse(kSquareNames, name, out); }
