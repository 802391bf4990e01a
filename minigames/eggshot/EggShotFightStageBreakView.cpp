/*
 * Throws one loose building piece away from a blast and puts it back for the next fight. The
 * constructor records the local pose and hides the piece, so it must run while the piece is still
 * untouched. Break shows the piece and starts a flight and a turn; Reset undoes both.
 */
#include "minigames/eggshot/EggShotFightStageBreakView.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "minigames/eggshot/EggShotAim.h"

EggShotFightStageBreakView::EggShotFightStageBreakView(eng::GameObject* item) : ItemGO(item) {
    defaultPos = item->transform().localPosition();
    defaultEuler = item->transform().localEulerAngles();
    item->SetActive(false);
}

void EggShotFightStageBreakView::Break(glm::vec3 explode) {
    if (tweener.active()) tweener.Kill();
    if (tweenerRotate.active()) tweenerRotate.Kill();
    ItemGO->SetActive(true);
    eng::Transform& tr = ItemGO->transform();
    eng::Random& random = eng::Runtime::Current().random();
    glm::vec3 spin{static_cast<float>(random.Range(-30, 30)), tr.eulerAngles().y,
                   static_cast<float>(random.Range(0, 30))};
    // The turn takes three quarters of the flight time, so the piece stops rotating before it is
    // hidden.
    tweenerRotate = eng::Tween::Rotate(tr, spin, 0.75f * EggShotAim::breakFlyTime).SetLink(ItemGO);
    tweener = eng::Tween::Path(tr, EggShotAim::GetBreakPath(tr.position(), explode, 2.5f), EggShotAim::breakFlyTime,
                               eng::PathType::CatmullRom, 10)
                  .SetEase(eng::Ease::InSine)
                  .SetLink(ItemGO)
                  .OnComplete([item = ItemGO] { item->SetActive(false); });
}

void EggShotFightStageBreakView::Reset() {
    // Both tweens must stop before the pose is restored, or they would overwrite it.
    if (tweener.active()) tweener.Kill();
    if (tweenerRotate.active()) tweenerRotate.Kill();
    ItemGO->transform().SetLocalPosition(defaultPos);
    ItemGO->transform().SetLocalEulerAngles(defaultEuler);
    ItemGO->SetActive(false);
}
