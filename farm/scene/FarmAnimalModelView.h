#pragma once
#include <vector>

#include "engine/scene/Transform.h"
#include "framework/refdata/AnimalType.h"

namespace eng {
class Animator;
class GameObject;
}  // namespace eng

class FarmAnimalView;

// One animal of a pen and the product it has ready for a worker: a laid egg, grown wool.
class FarmAnimalModelView {
public:
    FarmAnimalModelView(FarmAnimalView* pen, eng::GameObject* model);

    void Show(bool show);
    bool CanUse() const;
    void ReadyCollect();
    void Reset();
    eng::Vec3 GetCollectPos() const;

    FarmAnimalView* farmAnimal;
    eng::GameObject* tr;
    eng::Animator* animAnimal = nullptr;
    bool isReadyCollect = false;
    int productID = 1;
    eng::GameObject* eggTr = nullptr;
    std::vector<eng::Vec3> eggPath;
    std::vector<eng::GameObject*> woolList;
};
