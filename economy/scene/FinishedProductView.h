#pragma once
#include <glm/glm.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

class FactoryView;

// A product on the lower belt: steps off its floor's conveyor, falls onto the belt and is
// pushed along -z to the recycle trigger.
class FinishedProductView : public eng::Component {
public:
    void Init(FactoryView* view, glm::vec3 pos, bool isBigProduct, bool isNew);
    void Reset();
    void Recycle();
    // A landed rainbow egg: tappable, and known to the egg's manager.
    void SetRandomEgg();
    // The player tapped this landed egg.
    void ClickRandomEgg();

    // What Update reads, first: next to the component's own flags the scene reads before it.
    eng::Rigidbody* m_rig = nullptr;
    bool run = false;
    bool isRandomEgg = false;
    float speed = 1.75f;

    FactoryView* factoryView = nullptr;
    eng::GameObject* eggModel = nullptr;
    eng::Collider* m_collider = nullptr;
    float moveTime = 1;
    eng::GameObject* randomEggFinger = nullptr;

protected:
    void Update() override;

private:
    eng::Tween step_;
};
