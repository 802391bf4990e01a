#pragma once
#include "engine/scene/Component.h"

namespace eng {

// Alpha, interactability and raycast blocking for a whole subtree; nested groups multiply.
class CanvasGroup : public Component {
public:
    CanvasGroup() { affectsLayout_ = true; }
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace eng
