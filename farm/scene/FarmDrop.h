#pragma once
#include <functional>

namespace eng {
class GameObject;
}

// The drop-in of a bought farm model: it falls from 10 units above its place.
class FarmDrop {
public:
    // 0.2 s down, then smoke and a 0.5 hop; done runs at the end.
    static void Building(eng::GameObject* model, std::function<void()> done = {});
    // 0.5 s down with a bouncing landing.
    static void Bounce(eng::GameObject* model);
};
