#pragma once
#include <glm/glm.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

class FactoryView;

// The special item: slides along the belt until it is tapped or falls into the collector.
class RandomItemProxy : public eng::Component {
public:
    void Init(FactoryView* view, glm::vec3 position);
    // Back to the pool; the next item is due 20 s later.
    void Recycle();
    // Where the item shows on the system canvas, for the flying coins.
    glm::vec3 ScreenPoint() const;

    FactoryView* factoryView = nullptr;
    eng::Rigidbody* m_rig = nullptr;
    eng::Collider* m_collider = nullptr;
    float speed = 1.75f;

protected:
    void Update() override;
};
