#pragma once
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

class FloorView;

// The gold machine on the lower belt: every product passing through becomes a gold product;
// shows its income each second. Its trigger ignores products for 1 s after it appears.
class GoldMachineProxy : public eng::Component, public eng::TriggerListener {
public:
    void Show(FloorView* floorView);
    void ShowIncome(double income);
    void Recycle(bool anim);
    void OnTriggerEnter(eng::Collider& other) override;

    eng::Collider* m_collider = nullptr;
    float curFxTime = 0;
    float maxFxTime = 0.1f;
    bool canShowFx = true;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
};
