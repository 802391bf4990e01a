#pragma once
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "farm/games/BaseMiniGameCtrl.h"

namespace eng {
class Animator;
class SkinnedMeshRenderer;
}  // namespace eng

// The milk game: a downward drag closes the hand on the udder; a nearly closed hand sends
// one stream into the bucket, a fifth of a bucket; a full bucket slides out and an empty one
// in; two buckets end the game.
class MiniGameCowCtrl : public BaseMiniGameCtrl {
public:
    static constexpr float stopTime = 0.75f;
    static constexpr float perMilkAdd = 0.2f;
    static constexpr float smoothTime = 0.5f;
    static constexpr float handSmoothTime = 0.2f;
    static constexpr float offsetHandY = -0.15f;
    static constexpr float squeezeAt = 0.9f;
    static constexpr float bucketSlide = 0.25f;
    static constexpr float bucketTravel = 2.0f;

    void Init(AnimalType type) override;
    void PreStart() override;
    // Draws a fill: the milk's blend shape and the milk effect's height.
    void MilkProgress(float progress);

    eng::GameObject* bucketTr = nullptr;
    eng::Vec3 defaultBucketPoint{0.0f};
    eng::SkinnedMeshRenderer* cowSmr = nullptr;
    eng::SkinnedMeshRenderer* milkSmr = nullptr;
    eng::SkinnedMeshRenderer* milkLineSmr = nullptr;
    eng::GameObject* handTr = nullptr;
    eng::Vec3 defaultHandPos{0.0f};
    eng::Animator* animHand = nullptr;
    eng::Animator* animCow = nullptr;
    eng::GameObject* psMilk = nullptr;
    float milkMin = 0, milkMax = 0;
    bool inMilking = false;
    float curTime = 0;
    float milkProgress = 0;
    float smrProgress = 0, velocity = 0;
    bool inCollect = false;
    glm::vec2 firstInputPos{0.0f}, inputPos{0.0f};
    float offsetY = 1;
    float handProgress = 0, handVelocity = 0;

protected:
    void Update() override;

private:
    void Squeeze(float dt);
    void DrawHand();
    void TakeInput();
    void Stream(float dt);
    void ChangeBucket();
    void PlayMilk(bool on);

    eng::Tween bucketTween;
};
