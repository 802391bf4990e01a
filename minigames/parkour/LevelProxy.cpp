/*
 * Keeps a fixed set of track pieces moving and reuses them. StartGame lays them out, OnUpdate
 * moves them, and a piece that has passed calls ResetLevelView, which puts it behind the furthest
 * one. curCount decides when the finish piece comes, and finalLevel remembers it for Complete.
 */
#include "minigames/parkour/LevelProxy.h"

#include <algorithm>

#include "engine/particles/ParticleBurst.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

namespace ParkourGame {

int LevelProxy::GetRandomLv() { return eng::Runtime::Current().random().Range(2, 4); }

void LevelProxy::StartGame(bool start) {
    if (!start) {
        Clear();
        return;
    }
    while (static_cast<int>(viewList.size()) < maxShowLevelCount) viewList.push_back(std::make_unique<LevelView>(this));
    for (size_t i = maxShowLevelCount; i < viewList.size(); ++i) viewList[i]->Clear();
    for (int i = 0; i < maxShowLevelCount; ++i) {
        viewList[i]->Clear();
        // The first piece is the level 1 template; the others are drawn at random.
        viewList[i]->SetDistance(levelOffsetZ * static_cast<float>(i), i == 0 ? 1 : GetRandomLv());
    }
    curCount = maxShowLevelCount;
    // One piece passes in 20 / 5 = 4 seconds, so 30 seconds give 7.5, cut to 7.
    maxCount = static_cast<int>(gameTime / (levelOffsetZ / levelSpeed));
    finalLevel = nullptr;
}

void LevelProxy::Clear() {
    for (auto& view : viewList) view->Clear();
    finalLevel = nullptr;
}

void LevelProxy::OnUpdate() {
    // Resetting reuses the same view, so the list doesn't change during the loop.
    for (auto& view : viewList) view->OnUpdate();
}

void LevelProxy::ResetLevelView(LevelView& view) {
    view.Clear();
    float far = 0;
    for (auto& other : viewList) far = std::max(far, other->curDis);
    // With the default values counts 5 and 6 add random pieces and count 7 the finish; after that
    // passed pieces stay empty.
    if (curCount > maxCount && finalLevel) {
        ++curCount;
        return;
    }
    if (curCount < maxCount) {
        view.SetDistance(far + levelOffsetZ, GetRandomLv());
    } else {
        view.SetDistance(far + levelOffsetZ, 0);
        finalLevel = &view;
    }
    ++curCount;
}

void LevelProxy::CompleteShow() {
    for (auto& view : viewList) {
        if (!view->levelGo) continue;
        LevelView* v = view.get();
        // Moves 2 units in 0.4 seconds, the same 5 units per second as the default running speed.
        eng::Tween::Value(v->curDis, v->curDis - completeDis, 0.4f, [v](float z) { v->MoveZ(z); })
            .SetEase(eng::Ease::Linear)
            .SetLink(v->levelGo);
    }
}

void LevelProxy::Complete() {
    if (!finalLevel || !finalLevel->levelGo) return;
    eng::GameObject* fireworks = finalLevel->levelGo->Find("Fireworks");
    if (!fireworks) return;
    std::vector<eng::ParticleBurst*> bursts;
    fireworks->GetComponentsInChildren<eng::ParticleBurst>(bursts, true);
    for (eng::ParticleBurst* burst : bursts) burst->Play();
}

}  // namespace ParkourGame
