#pragma once
#include <functional>
#include <vector>

#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace eng {
class CapsuleCollider;
class GameObject;
}  // namespace eng

// One egg of the chicken game: the pooled tap object with its capsule and shadow, and the
// pooled egg model of its variant inside it.
class FarmEggView {
public:
    static constexpr float dropTime = 0.5f;
    static constexpr float flyTime = 0.25f;
    static constexpr float lyingScale = 1.2f;

    explicit FarmEggView(eng::GameObject* gameRoot);

    // Shows an egg of variant id at pos; a laid egg (animal) first drops to the ground posY
    // and can be tapped once it lies there.
    void Use(int id, const eng::Vec3& pos, float posY, bool animal);
    // Flies along the path (Catmull-Rom, linear), then calls action.
    void Collect(const std::vector<eng::Vec3>& path, std::function<void()> action);
    // Hidden, back under the game's root; the model stays for the next use.
    void RecycleEgg();
    // As RecycleEgg, and the egg model goes back to the pool.
    void Recycle();
    bool CanTap() const;

    int curID = 0;
    eng::GameObject* tr = nullptr;
    eng::GameObject* eggTr = nullptr;
    eng::CapsuleCollider* m_collider = nullptr;
    eng::GameObject* parentTr = nullptr;
    eng::GameObject* shadowTr = nullptr;

private:
    void SetCollider(bool on);
    void ReturnModel();
    eng::Tween tween;
};
