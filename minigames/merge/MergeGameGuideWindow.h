#pragma once
#include <glm/glm.hpp>

#include "engine/tween/Tween.h"
#include "framework/window/BaseWindowWrapper.h"

namespace eng {
class GameObject;
}

enum class GuideTipType { Click = 0, Drag = 1 };

// The tutorial hand of the merge events: a hand tapping a point, or one dragging from one
// point to another once a second. Touches pass through it.
class MergeGameGuideWindow : public BaseWindowWrapper<MergeGameGuideWindow> {
public:
    // Reference-canvas points, used as the hand's local positions.
    static void OpenWindowDrag(glm::vec3 startPos, glm::vec3 targetPos);
    // The tapping hand's world position and rotation.
    static void OpenWindowClick(glm::vec3 pos, glm::vec3 euler);

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnOpen() override;
    void OnPreClose() override;

    eng::GameObject* dragFinger = nullptr;
    eng::GameObject* clickFinger = nullptr;
    glm::vec3 startPos{0.0f}, targetPos{0.0f};
    GuideTipType tipType = GuideTipType::Click;
    eng::Tween tweener;
    eng::Tween clickTween;
};
