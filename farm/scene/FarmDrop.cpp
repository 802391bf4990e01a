/*
 * Switches a model on and drops it from 10 units above its present position. Both methods take the
 * position at the time of the call as the landing place, so the caller must set it first.
 */
#include "farm/scene/FarmDrop.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "framework/pool/ObjectPool.h"

void FarmDrop::Building(eng::GameObject* model, std::function<void()> done) {
    eng::Transform& tr = model->transform();
    eng::Vec3 p = tr.position();
    tr.SetPosition(p + eng::Vec3(0, 10, 0));
    model->SetActive(true);
    // The fall ends at 0.2 s with the smoke, the hop peaks at 0.3 s, and the model is down again
    // at 0.4 s, when done runs.
    eng::Sequence()
        .Append(eng::Tween::Move(tr, p, 0.2f))
        .AppendCallback([p] { ObjectPool::Instance().PlayFx("fx_SmokeBuildUnlock", 1.0f, p + eng::Vec3(0, 0.5f, 0), eng::Vec3(1)); })
        .Append(eng::Tween::Move(tr, p + eng::Vec3(0, 0.5f, 0), 0.1f))
        .Append(eng::Tween::Move(tr, p, 0.1f))
        .AppendCallback([done = std::move(done)] {
            if (done) done();
        })
        .SetLink(model);
}

void FarmDrop::Bounce(eng::GameObject* model) {
    eng::Transform& tr = model->transform();
    eng::Vec3 p = tr.position();
    tr.SetPosition(p + eng::Vec3(0, 10, 0));
    model->SetActive(true);
    eng::Tween::Move(tr, p, 0.5f).SetEase(eng::Ease::OutBounce).SetLink(model);
}
