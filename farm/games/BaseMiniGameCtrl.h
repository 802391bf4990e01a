#pragma once
#include "engine/scene/Component.h"
#include "framework/refdata/AnimalType.h"

namespace eng {
class Camera;
class ParticleBurst;
}  // namespace eng

class FarmView;

// What the three farm games share: the goal and the progress count, the game's own camera
// and confetti, showing the game in place of the farm, and the hand-over to the reward window.
class BaseMiniGameCtrl : public eng::Component {
public:
    static constexpr float rewardDelay = 1.0f;
    static constexpr float rayLength = 50.0f;

    virtual void Init(AnimalType type);
    virtual void PreStart();
    virtual void StartGame() { isStarted = true; }
    virtual void GameOver();
    virtual void Recycle() {}

    void Ready(FarmView* view);
    void ShowGame(bool show);
    // Hides the game, closes the task and hands the screen back to the farm.
    void EndGame();

    int curCount() const { return m_curCount; }
    // Stores the value and tells the overlay, also when it does not change.
    void SetCurCount(int value);

    AnimalType animalType = AnimalType::Chicken;
    int targetCount = 0;
    eng::Camera* m_camera = nullptr;
    eng::ParticleBurst* psComplete = nullptr;
    bool isStarted = false;
    FarmView* farmView = nullptr;

protected:
    // The first hit of the ray from the game camera through the pointer, within 50 units.
    eng::GameObject* RayFromPointer() const;

private:
    int m_curCount = 0;
};
