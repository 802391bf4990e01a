#pragma once
#include <vector>

#include "economy/scene/FloorView.h"
#include "engine/tween/Tween.h"

// The floor of a sheep factory: each product shears one wool tuft (at most one a second);
// the bare sheep walks off and comes back with its wool.
class SheepFloor : public FloorView {
public:
    void Init(FactoryView* view, FloorInfo* info, bool init) override;
    void Refresh(bool init) override;
    void Produce() override;
    void HideAll() override;
    void CutWool();
    void ChangeSheep();
    bool walking() const { return tweener.active(); }

    eng::GameObject* sheepModel = nullptr;
    eng::Animator* animSheep = nullptr;
    eng::Animator* animChar = nullptr;
    std::vector<eng::GameObject*> woolList;
    float curTime = 0;
    float coolDown = 1;
    eng::Tween tweener;

protected:
    void Update() override;

private:
    // Takes the sheep, shearer and wool of the current animal; a new variant brings new ones.
    void BindSheep();
    void WalkBack();
    eng::GameObject* boundAnimal_ = nullptr;
};
