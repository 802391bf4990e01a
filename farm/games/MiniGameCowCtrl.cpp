/*
 * Turns a downward drag into a hand pose, a squeeze into a stream, and a full bucket into a point.
 * Each frame the hand is drawn from the last recorded pointer, then new input is taken, then the
 * fill and the stream advance. Two flags lock the input: inMilking while a stream runs and
 * inCollect while buckets change. The last bucket's tween ends the game.
 */
#include "farm/games/MiniGameCowCtrl.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Clock.h"
#include "engine/core/SmoothDamp.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleBurst.h"
#include "engine/render3d/SkinnedMeshRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace {
eng::SkinnedMeshRenderer* Skinned(eng::GameObject* root, const char* path) {
    eng::GameObject* object = root->Find(path);
    return object ? object->GetComponent<eng::SkinnedMeshRenderer>() : nullptr;
}

float HeightOf(eng::GameObject* root, const char* path) {
    eng::GameObject* object = root->Find(path);
    return object ? object->transform().position().y : 0.0f;
}
}  // namespace

void MiniGameCowCtrl::Init(AnimalType type) {
    BaseMiniGameCtrl::Init(type);
    eng::GameObject* root = gameObject();
    // A drag of a quarter of the screen height closes the hand fully, 480 on a screen 1920 high.
    // The lower bound of 1 keeps the division in Squeeze valid.
    offsetY = std::max(1.0f, eng::Canvas::ScreenSize().y * 0.25f);
    bucketTr = root->Find("bucket");
    if (bucketTr) defaultBucketPoint = bucketTr->transform().localPosition();
    milkSmr = Skinned(root, "bucket/milk");
    cowSmr = Skinned(root, "cow/cow02/Cow001");
    milkLineSmr = Skinned(root, "milkLine");
    eng::GameObject* cow = root->Find("cow/cow02");
    animCow = cow ? cow->GetComponent<eng::Animator>() : nullptr;
    handTr = root->Find("Hand");
    if (handTr) defaultHandPos = handTr->transform().localPosition();
    eng::GameObject* hand = root->Find("Hand/vr_cartoon_hand");
    animHand = hand ? hand->GetComponent<eng::Animator>() : nullptr;
    // The clip doesn't play by itself; DrawHand picks its frame from handProgress.
    if (animHand) animHand->speed = 0;
    psMilk = root->Find("fx_milk");
    // World heights of the milk effect for an empty and a full bucket.
    milkMin = HeightOf(root, "bucket/MilkMin");
    milkMax = HeightOf(root, "bucket/MilkMax");
}

void MiniGameCowCtrl::PreStart() {
    isStarted = false;
    SetCurCount(0);
    inMilking = false;
    curTime = milkProgress = smrProgress = 0;
    velocity = handVelocity = handProgress = 0;
    firstInputPos = inputPos = glm::vec2(0.0f);
    inCollect = false;
    // Stopped before the bucket is put back, or a slide left over from the last game would go on
    // moving it.
    bucketTween.Kill();
    if (bucketTr) bucketTr->transform().SetLocalPosition(defaultBucketPoint);
    PlayMilk(false);
    if (milkLineSmr) milkLineSmr->SetBlendShapeWeight(0, 0);
    MilkProgress(0);
    DrawHand();
}

void MiniGameCowCtrl::MilkProgress(float progress) {
    if (milkSmr) milkSmr->SetBlendShapeWeight(0, progress * 100);
    if (psMilk) {
        eng::Vec3 p = psMilk->transform().position();
        // With marks at 1.0 and 2.0, a fill of 0.4 puts the effect at 1.4.
        p.y = milkMin + std::clamp(progress, 0.0f, 1.0f) * (milkMax - milkMin);
        psMilk->transform().SetPosition(p);
    }
}

void MiniGameCowCtrl::Update() {
    if (!isStarted) return;
    float dt = eng::Runtime::Current().clock().deltaTime();
    Squeeze(dt);
    DrawHand();
    TakeInput();
    // The fill isn't eased while buckets change; ChangeBucket sets it to zero itself.
    if (!inCollect) {
        smrProgress = eng::SmoothDamp(smrProgress, milkProgress, velocity, smoothTime, dt);
        MilkProgress(smrProgress);
    }
    if (inMilking) Stream(dt);
}

void MiniGameCowCtrl::Squeeze(float dt) {
    float target = 0;
    // The zero vector stands for no drag. With offsetY 480, a pointer gone from 900 down to 660
    // gives 0.5, and an upward drag clamps to 0.
    if (firstInputPos != glm::vec2(0.0f)) target = std::clamp((firstInputPos.y - inputPos.y) / offsetY, 0.0f, 1.0f);
    // Before a squeeze the hand follows the pointer directly. During a stream the start point is
    // cleared, so the target is 0 and the hand opens smoothly.
    handProgress = inMilking ? eng::SmoothDamp(handProgress, target, handVelocity, handSmoothTime, dt) : target;
}

void MiniGameCowCtrl::DrawHand() {
    float closed = std::clamp(handProgress, 0.0f, 1.0f);
    if (handTr) handTr->transform().SetLocalPosition(defaultHandPos + eng::Vec3(0, offsetHandY * closed, 0));
    if (animHand) animHand->PlayAt("milkCow", handProgress);
    if (cowSmr) cowSmr->SetBlendShapeWeight(0, handProgress * 100);
}

void MiniGameCowCtrl::TakeInput() {
    auto* input = eng::Runtime::Current().Get<eng::Input>();
    if (!input) return;
    glm::vec2 pointer = input->pointerPosition();
    // A drag can't begin with a full bucket, during a change or during a stream.
    if (input->GetPointerDown() && milkProgress < 1 && !inCollect && !inMilking) {
        firstInputPos = inputPos = pointer;
    }
    if (input->GetPointer() && firstInputPos != glm::vec2(0.0f) && !inMilking) {
        inputPos = pointer;
        // The target above was taken from the last recorded pointer; a squeeze lands on it.
        if (handProgress >= squeezeAt) {
            inMilking = true;
            PlayMilk(true);
            curTime = 0;
            // Five squeezes of 0.2 fill the bucket. This is the goal value; the drawn smrProgress
            // follows it.
            milkProgress = std::min(1.0f, milkProgress + perMilkAdd);
            // Ends the drag, so a pointer still held can't squeeze again without a new press.
            firstInputPos = glm::vec2(0.0f);
        }
    }
    if (input->GetPointerUp()) firstInputPos = glm::vec2(0.0f);
}

void MiniGameCowCtrl::Stream(float dt) {
    curTime += dt;
    float t = curTime / stopTime;
    // The weight rises and falls as a triangle: 50 at a quarter of the time, 100 at half, 50 at
    // three quarters.
    if (milkLineSmr) milkLineSmr->SetBlendShapeWeight(0, (t <= 0.5f ? t : 1 - t) * 2 * 100);
    if (curTime < stopTime) return;
    inMilking = false;
    PlayMilk(false);
    if (milkLineSmr) milkLineSmr->SetBlendShapeWeight(0, 0);
    // Tested at the end of the stream, so the last one finishes before the bucket moves.
    if (milkProgress >= 1 && !inCollect) ChangeBucket();
}

void MiniGameCowCtrl::ChangeBucket() {
    inCollect = true;
    if (!bucketTr) return;
    eng::Transform& t = bucketTr->transform();
    eng::Vec3 rest = defaultBucketPoint;
    // The full bucket slides out to one side, is counted and emptied out there, jumps to the
    // opposite side and slides in as the new one.
    bucketTween = eng::Tween::LocalMove(t, rest - eng::Vec3(0, 0, bucketTravel), bucketSlide).OnComplete([this, rest] {
        SetCurCount(curCount() + 1);
        milkProgress = smrProgress = velocity = 0;
        MilkProgress(0);
        eng::Transform& bucket = bucketTr->transform();
        bucket.SetLocalPosition(rest + eng::Vec3(0, 0, bucketTravel));
        bucketTween = eng::Tween::LocalMove(bucket, rest, bucketSlide).OnComplete([this] {
            // Input opens again once the bucket is at rest, and the game ends at that moment too,
            // not when the count rises.
            inCollect = false;
            if (curCount() >= targetCount) GameOver();
        });
    });
}

void MiniGameCowCtrl::PlayMilk(bool on) {
    auto* burst = psMilk ? psMilk->GetComponent<eng::ParticleBurst>() : nullptr;
    if (!burst) return;
    if (on) {
        burst->Play();
    } else {
        burst->Stop();
    }
}
