#include "engine/physics/Collider.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace eng {

const std::string& Collider::tag() const { return gameObject()->tag; }

Rigidbody* Collider::attachedRigidbody() const {
    for (GameObject* o = gameObject(); o; o = o->parent()) {
        if (auto* body = o->GetComponent<Rigidbody>()) return body;
    }
    return nullptr;
}

}  // namespace eng
