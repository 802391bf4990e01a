#pragma once
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "minigames/merge/MergeHeldAnimal.h"

namespace eng {
class Camera;
class GameObject;
}  // namespace eng

namespace MergeGame {

class FloorView;

// The merge scene's camera and touch input: drag to scroll along the lines (eased), pick a
// chicken by a ray on the layer "Ray", carry it two units above the ground under the finger
// with edge auto-scroll, and drop it on a line or the sale bin.
class CameraView : public eng::Component {
public:
    static constexpr float perFloorHeight = 2.4f;
    static constexpr float smoothTime = 0.2f;
    static constexpr float dragMul = 15;
    static constexpr float mergeDragOffset = 0.5f;
    static constexpr float mergeDragMoveSpeed = 0.5f;
    static constexpr float mergeDragAnimalHeight = 2;
    static constexpr float deleteScaleTime = 0.25f;

    void Init();
    void CheckHighest();
    bool ClosestLast() const { return highest - targetPos.z <= 2 * perFloorHeight; }
    void CameraToLastLockFloor() { targetPos.z = highest; }
    // Whether touches reach the scene: no window over the event window but the guide.
    static bool CanInput();
    void CheckRay(bool mouseDown, glm::vec2 screen);
    void MoveAnimal(glm::vec2 screen);
    void ShowDelete(bool show);
    void DeleteAnimal();
    void Reset();
    glm::vec3 WorldToUI(const glm::vec3& world) const;
    glm::vec2 WorldToCanvas(const glm::vec3& world) const;

    eng::Camera* m_camera = nullptr;
    glm::vec3 defaultPos{0.0f}, targetPos{0.0f}, lastPos{0.0f};
    glm::vec2 firstInputPos{0.0f};
    float highest = 0;
    float velocity = 0;
    FloorView* downFloor = nullptr;
    FloorView* upFloor = nullptr;
    eng::GameObject* curAnimal = nullptr;
    HeldAnimal held;
    eng::GameObject* srDelete = nullptr;
    eng::Tween deleteTweener;
    glm::vec3 defaultDeleteScale{1.0f};
    float animalPosY = 0;

protected:
    void Update() override;
};

}  // namespace MergeGame
