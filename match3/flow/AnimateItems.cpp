/*
 * Flies a pooled sprite from one point to another and runs a callback on arrival. Launch takes the
 * flight from the pool, lists it in the level manager and starts Fly as a routine there; Land then
 * runs the callback, and Drop unlists and recycles the flight. Calling Drop directly cancels a
 * flight without its callback.
 */
#include "match3/flow/AnimateItems.h"

#include <algorithm>

#include "engine/runtime/Runtime.h"
#include "match3/core/KeyedCurve.h"
#include "match3/flow/LevelManager.h"
#include "match3/pool/ObjectPooler.h"

void AnimateItems::Launch(LevelManager& lm, glm::vec2 from, glm::vec2 to, std::string sprite, int color,
                                   std::function<void()> callBack, bool target, const void* linkObjectHash,
                                   bool bigLink) {
    auto* pool = ObjectPooler::Instance();
    auto* flight = pool ? pool->Get<AnimateItems>(ObjectPooler::newPath, kName) : nullptr;
    if (!flight) {
        // No flight to draw: the target still counts.
        if (callBack) callBack();
        return;
    }
    lm.animateItems.push_back(flight);
    flight->linkObjectHash = linkObjectHash;
    flight->target = target;
    flight->bigLink = bigLink;
    flight->sprite = std::move(sprite);
    flight->color = color;
    flight->InitAnimation(from, to, std::move(callBack));
}

// Pooled flights are reused, so what the last flight left behind is reset here.
void AnimateItems::OnActivate() {
    linkObjectHash = nullptr;
    target = bigLink = false;
    sprite.clear();
    color = -1;
    angle = 0;
    scale = 0.5f;
    routine_ = nullptr;
}

void AnimateItems::InitAnimation(glm::vec2 from, glm::vec2 pos, std::function<void()> callBack) {
    position = from;
    scale = 0.5f;
    auto* lm = LevelManager::Instance();
    if (!lm || lm->AnimScale() <= 0) {
        // With animations off the callback runs at once, before Launch returns.
        Land(callBack);
        return;
    }
    routine_ = lm->StartRoutine(Fly(pos, std::move(callBack)), kName);
}

eng::Routine AnimateItems::Fly(glm::vec2 pos, std::function<void()> action) {
    auto& rt = eng::Runtime::Current();
    auto& random = rt.random();
    // X arrives at 0.4 and is then held, while Y first swings to a random offset at 0.2 and
    // arrives at 0.5.
    KeyedCurve curveX = KeyedCurve::Smooth({{0, position.x, 0}, {0.4f, pos.x, 0}});
    float swing = random.Range(-2.f, 0.5f);
    KeyedCurve curveY = KeyedCurve::Smooth({{0, position.y, 0}, {0.2f, position.y + swing, 0}, {0.5f, pos.y, 0}});
    double startTime = rt.clock().time();
    float speed = random.Range(0.4f, 0.6f);
    float distCovered = 0;
    float startScale = bigLink ? scale * 0.5f : scale;
    // Progress runs at 0.4 to 0.6 per second, so a flight lasts about 0.8 to 1.25 seconds.
    while (distCovered < 0.5f) {
        distCovered = static_cast<float>(rt.clock().time() - startTime) * speed;
        position = {curveX(distCovered), curveY(distCovered)};
        angle -= 1000.f * rt.clock().deltaTime();
        float t = std::clamp(2 * distCovered, 0.f, 1.f);
        // Shrinks to half the starting scale: 0.5 to 0.25, or 0.25 to 0.125 for a big link.
        scale = startScale + (startScale * 0.5f - startScale) * t;
        if (distCovered < 0.5f) co_await eng::NextFrame{};
    }
    // Cleared before landing, or Drop would stop the very routine it is called from.
    routine_ = nullptr;
    Land(action);
}

void AnimateItems::Land(const std::function<void()>& action) {
    if (action) action();
    Drop();
}

void AnimateItems::Drop() {
    auto* lm = LevelManager::Instance();
    if (routine_ && lm) lm->StopRoutine(routine_);
    routine_ = nullptr;
    if (lm) std::erase(lm->animateItems, this);
    if (auto* pool = ObjectPooler::Instance(); pool && active()) pool->Recycle(this, true);
}
