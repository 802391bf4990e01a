/*
 * Flies a tuft of wool from a cut to the floor and leaves it lying there. A caller asks CanUse
 * before Move; Move takes a tuft from the pool if the view holds none and starts the tween, whose
 * end frees the view but keeps the tuft.
 */
#include "farm/games/MiniGameSheepWoolView.h"

#include "engine/core/Random.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "farm/games/MiniGameSheepCtrl.h"
#include "framework/pool/ObjectPool.h"

void MiniGameSheepWoolView::Reset() {
    canUse = true;
    tweener.Kill();
    if (woolTr) ObjectPool::Instance().Recycle(woolTr);
    woolTr = nullptr;
}

bool MiniGameSheepWoolView::CanUse(int id, bool force) const {
    // With a tuft of sheep 1 at rest, id 1 gets false unless force is set; id 2 gets true, and
    // Move then recycles the old tuft.
    return canUse && !tweener.active() && (!woolTr || force || id != curWoolID);
}

void MiniGameSheepWoolView::Move(int id, const eng::Vec3& startPos) {
    if (id != curWoolID && woolTr) Reset();
    curWoolID = id;
    canUse = false;
    eng::GameObject* root = sheepCtrl->gameObject();
    if (!woolTr) woolTr = ObjectPool::Instance().Get("Product", "Wool_1", root, false);
    if (!woolTr) {
        canUse = true;
        return;
    }
    woolTr->transform().SetPosition(startPos);
    woolTr->transform().SetLocalScale(eng::Vec3(tuftScale));
    woolTr->SetActive(true);
    float z = root->transform().position().z + eng::Runtime::Current().random().Range(-0.3f, 0.0f);
    float floor = root->transform().position().y;
    // The tuft shifts to its new depth first, then drops straight down. The callback holds this,
    // so the view must stay at its address during the flight.
    tweener = eng::Tween::Path(woolTr->transform(),
                               {{startPos.x, startPos.y, z}, {startPos.x, floor, z}}, flyTime, eng::PathType::Linear)
                  .SetEase(eng::Ease::OutBounce)
                  .OnComplete([this] {
                      tweener = eng::Tween();
                      canUse = true;
                  });
}
