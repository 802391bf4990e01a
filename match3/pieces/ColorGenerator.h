#pragma once

class Square;

// The colour of a new piece: no colour that would line up with two equal neighbours, when avoidable.
class ColorGenerator {
public:
    static int GenColor(const Square* square, int maxColors, int exceptColor, bool onlyNONEType);
    static int ColorLimit();
};
