/*
 * Keeps the sheep, shearer and wool pointers of the current animal and plays the shearing cycle on
 * them. Init and Refresh both end in BindSheep, which takes those pointers from the animal's
 * object tree. Produce leads to CutWool, and the last tuft leads on to ChangeSheep, whose tweens
 * chain a turn, a walk out and WalkBack. All these legs share tweener, so walking() covers the
 * whole trip and blocks Produce until it ends.
 */
#include "economy/scene/SheepFloor.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "economy/FloorInfo.h"
#include "engine/anim/Animator.h"
#include "engine/runtime/Runtime.h"

namespace {
// Depth first, a parent before its children; this order is also the order in which CutWool hides
// the tufts. The name match is case-sensitive, and a match inside another match is listed too.
void CollectWool(eng::GameObject* object, std::vector<eng::GameObject*>& out) {
    for (int i = 0; i < object->childCount(); ++i) {
        eng::GameObject* child = object->GetChild(i);
        if (child->name().find("wool") != std::string::npos) out.push_back(child);
        CollectWool(child, out);
    }
}

// Accepts null and returns null for it, so calls can be nested without a check at each level.
eng::GameObject* Child0(eng::GameObject* object) {
    return object && object->childCount() > 0 ? object->GetChild(0) : nullptr;
}
}  // namespace

void SheepFloor::Init(FactoryView* view, FloorInfo* info, bool init) {
    FloorView::Init(view, info, init);
    BindSheep();
}

void SheepFloor::BindSheep() {
    // Refresh comes here for an unchanged animal too; going on would cut short a walk in progress.
    if (animal == boundAnimal_) return;
    // The running tween moves the old sheepModel, so it ends before the pointers change.
    tweener.Kill();
    boundAnimal_ = animal;
    woolList.clear();
    sheepModel = nullptr;
    animSheep = nullptr;
    animChar = nullptr;
    if (!animal) return;
    eng::GameObject* model = Child0(animal);
    // The sheep sits three levels down: the first child of the first child of model, which is
    // itself the animal's first child.
    sheepModel = Child0(Child0(model));
    if (sheepModel) animSheep = sheepModel->GetComponent<eng::Animator>();
    if (eng::GameObject* shearer = model ? model->Find("charSheep") : nullptr) {
        shearer->SetActive(true);
        if (eng::GameObject* face = shearer->Find("CharactersReduceFace")) animChar = face->GetComponent<eng::Animator>();
    }
    if (animChar) animChar->SetBool("Cutting", true);
    if (animSheep) animSheep->SetBool("IsIdle", true);
    CollectWool(animal, woolList);
}

void SheepFloor::Refresh(bool init) {
    FloorView::Refresh(init);
    BindSheep();
    // The shearer speeds up with the floor but never drops below normal: a floor speed of 0.5
    // gives 1, and 2.5 stays 2.5.
    if (animChar) animChar->speed = std::max(1.0f, floorInfo->speed);
}

void SheepFloor::Produce() {
    if (walking()) return;
    if (animSheep) animSheep->SetTrigger("Birth");
    CutWool();
}

void SheepFloor::Update() {
    if (curTime > 0) curTime -= eng::Runtime::Current().clock().deltaTime();
}

void SheepFloor::CutWool() {
    if (curTime > 0) return;
    // With a coolDown of 1, products at 0, 0.4 and 1.1 seconds cut on the first and third; the
    // second still finds about 0.6 left.
    curTime = coolDown;
    auto next = std::find_if(woolList.begin(), woolList.end(), [](eng::GameObject* w) { return w->activeSelf(); });
    if (next == woolList.end()) return;
    (*next)->SetActive(false);
    // Tufts go from front to back, so once the last entry is hidden the sheep is bare.
    if (next + 1 == woolList.end()) ChangeSheep();
}

void SheepFloor::ChangeSheep() {
    if (!sheepModel) return;
    if (animChar) animChar->SetBool("Cutting", false);
    if (animSheep) {
        animSheep->SetBool("IsIdle", false);
        animSheep->SetTrigger("Walk");
    }
    // The callbacks run later, so they hold the floor through a Ref and test it before use.
    eng::Ref<SheepFloor> self(this);
    eng::Transform& t = sheepModel->transform();
    glm::quat from = t.localRotation();
    glm::quat to = glm::quat(glm::radians(glm::vec3(0, -180, 0)));
    tweener = eng::Tween::Value(0, 1, 0.25f, [&t, from, to](float k) { t.SetLocalRotation(glm::slerp(from, to, k)); })
                  .SetLink(sheepModel)
                  .OnComplete([self] {
                      if (!self || !self->sheepModel) return;
                      eng::Transform& tr = self->sheepModel->transform();
                      glm::vec3 away(tr.localPosition().x, tr.localPosition().y, -5);
                      // Each leg replaces the one before in tweener, so Kill reaches the leg under
                      // way.
                      self->tweener = eng::Tween::LocalMove(tr, away, 1).SetLink(self->sheepModel).OnComplete([self] {
                          if (self) self->WalkBack();
                      });
                  });
}

void SheepFloor::WalkBack() {
    eng::Transform& t = sheepModel->transform();
    // Identity undoes the half turn from ChangeSheep before the way home.
    t.SetLocalRotation(glm::quat(1, 0, 0, 0));
    for (eng::GameObject* wool : woolList) wool->SetActive(true);
    eng::Ref<SheepFloor> self(this);
    glm::vec3 home(t.localPosition().x, t.localPosition().y, 0);
    tweener = eng::Tween::LocalMove(t, home, 1).SetLink(sheepModel).OnComplete([self] {
        if (!self) return;
        // Puts back the two bools that ChangeSheep cleared, so both animators return to their
        // shearing state.
        if (self->animChar) self->animChar->SetBool("Cutting", true);
        if (self->animSheep) self->animSheep->SetBool("IsIdle", true);
        self->tweener = eng::Tween();
    });
}

void SheepFloor::HideAll() {
    FloorView::HideAll();
    if (animChar) animChar->Rebind();
    for (eng::GameObject* wool : woolList) wool->SetActive(true);
    // The tween has to stop before the resets below, or it could move the sheep again after them.
    tweener.Kill();
    tweener = eng::Tween();
    if (sheepModel) {
        sheepModel->transform().SetLocalPosition(glm::vec3(0.0f));
        sheepModel->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    }
}
