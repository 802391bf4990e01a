#pragma once
#include <string>

#include "engine/tween/Tween.h"

namespace eng {
class BoxCollider;
class Collider;
class GameObject;
class Rigidbody;
}  // namespace eng

namespace MergeGame {

class FloorView;

// One egg of the merge scene: riding along its line by the model's progress, or, once it has
// dropped off the end, sliding onto the collector belt and rolling to the bin as a body.
class ProductView {
public:
    void SetProgress(int productID, float progress);
    // Takes the egg that just left a line: a short slide, then it rolls under gravity.
    void SetFinish(eng::GameObject* egg);
    // The per-frame push of a rolling egg along the belt.
    void Roll();
    // Stops everything and gives the egg object back to the pool.
    void HideAll();
    eng::GameObject* Detach();

    int index = 0;
    FloorView* floorView = nullptr;
    int productID = 0;
    eng::GameObject* go = nullptr;
    eng::Rigidbody* m_rig = nullptr;
    eng::Collider* m_collider = nullptr;
    eng::BoxCollider* box = nullptr;
    bool run = false;
    float moveTime = 1;
    float speed = 1.75f;
    eng::Tween tweener;
};

}  // namespace MergeGame
