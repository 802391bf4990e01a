#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/tween/Tween.h"
#include "minigames/eggshot/EggShotFightEggView.h"

namespace eng {
class Animator;
class GameObject;
class SphereCollider;
}  // namespace eng

// One chicken place of a stage: the chicken standing there, its level and hit points, and
// the sphere that eggs hit while it has hit points.
class EggShotFightChickenPointView {
public:
    explicit EggShotFightChickenPointView(eng::GameObject* item);

    // Puts chicken id at level lv on the place.
    void StartFight(int id, int lv, bool boss);
    void SetHP(double hp);
    // Knocks the chicken off, away from an explosion; the place empties when it lands.
    void Break(glm::vec3 explode);
    void Recycle();
    void PlayTrigger(const char* trigger) const;
    // Fires egg i of a volley along path (shifted to this chicken and one of its lanes) in t.
    void Fire(const std::vector<glm::vec3>& path, int i, float t);
    // Turns the chicken's forward axis to dir (nothing for a zero vector).
    void Face(glm::vec3 dir);
    // The hit sphere's centre in the world and its radius.
    glm::vec3 HitCenter() const;
    float HitRadius() const;
    bool Alive() const { return curLv > 0 && curHP > 0; }

    eng::GameObject* ItemGO = nullptr;
    eng::SphereCollider* collider = nullptr;
    eng::GameObject* chickenGO = nullptr;
    eng::Animator* animChicken = nullptr;
    eng::Tween tweener;
    int chickenID = 0;
    int curLv = 0;
    bool isBoss = false;
    std::vector<float> offsetXList;
    double curHP = 0;
    std::vector<std::unique_ptr<EggShotFightEggView>> eggViews;
};
