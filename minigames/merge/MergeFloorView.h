#pragma once
#include <map>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "minigames/merge/MergeProductView.h"

namespace eng {
class Animator;
class Camera;
class Text;
}  // namespace eng
class FxEarnProxy;

namespace MergeGame {

class FactoryView;
class FloorInfo;

// One open line of the merge scene: its chicken model, level badge, income label, the eggs
// riding along it and the earn texts over it.
class FloorView : public eng::Component {
public:
    void Init(FactoryView* view, FloorInfo* info, bool init);
    void Refresh();
    void RefreshUI();
    void RefreshAnimal(bool init, bool showFx);
    void ShowAnimalFx(bool isMerge);
    void ProductProgress(int index, int productID, float progress);
    virtual void Produce();
    glm::vec3 GetPathPos(float progress) const;
    void RecycleProduct(eng::GameObject* egg, double gain);
    void ShowEarn(double gain);
    // The chicken model under the finger (nullptr for an empty line).
    eng::GameObject* SelectAnimal();
    // The held model back in its place.
    void ResetCard();
    void HideAll();
    // Before the line goes back to the pool: no model, no labels.
    void Reset();

    FactoryView* factoryView = nullptr;
    FloorInfo* floorInfo = nullptr;
    eng::GameObject* road = nullptr;
    eng::GameObject* chickenPoint = nullptr;
    eng::GameObject* coinCount = nullptr;
    eng::GameObject* startPoint = nullptr;
    eng::GameObject* targetPoint = nullptr;
    eng::GameObject* lineUI = nullptr;
    eng::Text* txtEfficiency = nullptr;
    eng::GameObject* grade = nullptr;
    eng::Text* txtGrade = nullptr;
    std::map<int, std::unique_ptr<ProductView>> spawnProductDic;
    std::vector<FxEarnProxy*> fxEarnPool, fxWaitUsePool;
    int animalID = 0;
    eng::GameObject* animalTr = nullptr;
    eng::Animator* animAnimal = nullptr;
    // The chicken is under the finger: its line reads empty, its model stays.
    bool held = false;

private:
    void BuildLabels(eng::Camera* camera);
    void ShowIncomePanel(bool show);
    eng::Tween uiTween_;
    eng::Tween fxTween_;
    bool incomeShown_ = false;
};

}  // namespace MergeGame
