#pragma once

namespace eng {

// Nine placements inside a rectangle: row (upper, middle, lower) by column (left, centre, right).
enum class Anchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

inline int AnchorColumn(Anchor a) { return static_cast<int>(a) % 3; }
inline int AnchorRow(Anchor a) { return static_cast<int>(a) / 3; }

}  // namespace eng
