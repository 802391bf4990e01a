#pragma once
#include <memory>
#include <vector>

#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "farm/games/BaseMiniGameCtrl.h"
#include "farm/games/MiniGameSheepWoolView.h"

namespace eng {
class Animator;
}  // namespace eng

// The shearing game: the player drags the clipper over a sheep; each wool piece its head
// touches is cut, with a puff and a tuft that drops to the floor. A shorn sheep walks off
// and the next walks in; two shorn sheep end the game.
class MiniGameSheepCtrl : public BaseMiniGameCtrl {
public:
    static constexpr int limitWoolCount = 8;
    static constexpr float smoothTime = 0.25f;
    static constexpr float maxOffsetX = 1.0f;
    static constexpr float maxOffsetY = 0.75f;
    static constexpr float cutRadius = 0.15f;
    static constexpr float cutTilt = 0.1f;
    static constexpr float walkTime = 1.0f;
    static constexpr float walkDistance = 3.0f;

    void Init(AnimalType type) override;
    void PreStart() override;
    void GameOver() override;

    void SpawnSheep();
    void RecycleSheep();
    void CheckBarber();
    eng::GameObject* GetPsWool();
    MiniGameSheepWoolView* GetWoolView();
    float GetTotalProgress() const;
    // Whether the cutting point at c cuts a piece at w (depth ignored, the point lowered for
    // the camera's tilt).
    bool Reaches(const eng::Vec3& c, const eng::Vec3& w) const;

    eng::GameObject* barberTr = nullptr;
    eng::Vec3 defaultBarberPos{0.0f};
    eng::Animator* animBarber = nullptr;
    eng::GameObject* barberCenter = nullptr;
    int curSheepID = 1;
    eng::GameObject* sheepPoint = nullptr;
    eng::Vec3 defaultSheepPos{0.0f};
    eng::GameObject* sheepTr = nullptr;
    eng::Animator* animSheep = nullptr;
    std::vector<eng::GameObject*> sheepWoolList;
    std::vector<eng::GameObject*> idleSheepWoolList;
    std::vector<std::unique_ptr<MiniGameSheepWoolView>> woolList;
    eng::GameObject* psWool = nullptr;
    std::vector<eng::GameObject*> psWoolList;
    glm::vec2 firstInputPos{0.0f}, inputPos{0.0f};
    eng::Vec3 lastPos{0.0f}, targetPos{0.0f}, velocity{0.0f};
    bool inChangeSheep = false;

protected:
    void Update() override;

private:
    void Drag(const glm::vec2& pointer, float dt);
    void SheepShorn();
    void SlideStand(float x, std::function<void()> done);
    void SetWorking(bool on);

    eng::Tween standTween;
};
