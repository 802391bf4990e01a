#pragma once
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace eng {
class GameObject;
}  // namespace eng

class MiniGameSheepCtrl;

// One tuft of cut wool: it flies from the cut to the floor and lies there until the view is
// used again.
class MiniGameSheepWoolView {
public:
    static constexpr float flyTime = 0.5f;
    static constexpr float tuftScale = 0.5f;

    explicit MiniGameSheepWoolView(MiniGameSheepCtrl* owner) : sheepCtrl(owner) {}

    // Free: the flight stopped, the tuft back to the pool.
    void Reset();
    void Move(int id, const eng::Vec3& startPos);
    // Free and not flying, and holding no tuft, or one of another sheep, or force.
    bool CanUse(int id, bool force) const;

    MiniGameSheepCtrl* sheepCtrl = nullptr;
    eng::Tween tweener;
    bool canUse = true;
    int curWoolID = 0;
    eng::GameObject* woolTr = nullptr;
};
