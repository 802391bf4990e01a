/*
 * Declares the controller that links chickens, walk points and egg views. Chickens call back into
 * it for a target point and for laying, while taps reach it through the ray. The raw pointers in
 * its lists own nothing; the views live in the unique_ptr vectors.
 */
#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/scene/Transform.h"
#include "farm/games/BaseMiniGameCtrl.h"
#include "farm/games/FarmEggView.h"
#include "farm/games/MiniGameChickenView.h"

namespace eng {
class Animator;
}  // namespace eng

// The egg game: chickens walk the yard laying eggs; eggs tapped or swiped fly into the carton;
// thirty landed eggs end the game.
class MiniGameChickenCtrl : public BaseMiniGameCtrl {
public:
    static constexpr int maxEggViews = 50;
    static constexpr int startEggs = 10;
    // Ordered by unlocking: a higher animal-count level reaches further into the list.
    static constexpr std::array<int, 10> randomList{1, 3, 4, 5, 6, 10, 12, 14, 16, 20};

    void Init(AnimalType type) override;
    void PreStart() override;
    void Recycle() override;

    void SpawnEgg(int id, const eng::Vec3& pos, bool animal);
    FarmEggView* GetEgg(int id);
    FarmEggView* GetEgg(eng::GameObject* object);
    void RecycleEgg(FarmEggView* egg);
    bool CanSpawn() const;
    eng::GameObject* GetChickenTarget(eng::GameObject* lastPoint);
    void ReturnChickenTarget(eng::GameObject* point);
    eng::Vec3 GetCirclePos(const eng::Vec3& pos, float radius) const;
    void CheckRay();
    void CollectToBox(eng::GameObject* egg);
    MiniGameChickenView* GetChickenView(eng::GameObject* object);
    float groundY() const;

    eng::GameObject* eggBox = nullptr;
    eng::Animator* animBox = nullptr;
    eng::GameObject* eggPointsParent = nullptr;
    std::vector<eng::GameObject*> boxEggList;
    // Eggs lying, flying or resting in the carton; a view is either here or in canUseEggList.
    std::vector<FarmEggView*> eggList;
    std::vector<FarmEggView*> canUseEggList;
    std::vector<std::unique_ptr<MiniGameChickenView>> chickenViews;
    eng::GameObject* navTr = nullptr;
    // The points no chicken is heading for or standing at.
    std::vector<eng::GameObject*> chickenPointList;
    eng::GameObject* psBoxCollect = nullptr;
    // Eggs that have landed, which trails curCount while some are in flight.
    int collectCount = 0;

protected:
    void Update() override;

private:
    std::vector<std::unique_ptr<FarmEggView>> ownedEggs;
};
