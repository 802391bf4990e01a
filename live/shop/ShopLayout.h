#pragma once

namespace eng {
class GameObject;
}

// Sizes a column of groups to its content: a vertical layout's height is its active children's
// heights with spacing and padding, a grid's its rows of cells; other elements keep their height.
class ShopLayout {
public:
    // The element's height after fitting its subtree, children first.
    static float FitHeight(eng::GameObject* object);
};
