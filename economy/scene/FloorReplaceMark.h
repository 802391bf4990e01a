#pragma once
#include <functional>

namespace eng {
class GameObject;
}

// The floor's placement mark: a glowing pad over the floor that takes a tap while the
// skin placement runs; shown and hidden with its node.
class FloorReplaceMark {
public:
    static void Build(eng::GameObject* replaceClick, std::function<void()> onTap);
};
