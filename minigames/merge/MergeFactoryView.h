#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "minigames/merge/MergeProductView.h"

namespace eng {
class Animator;
}
class EggRecycleProxy;

namespace MergeGame {

class FactoryInfo;
class FactoryUI;
class FloorInfo;
class FloorView;

// The merge factory scene: the open lines, the eggs rolling down the collector belt, the bin
// that fills a carton at most one egg every 20 / places seconds, and the building panel.
class FactoryView : public eng::Component {
public:
    static constexpr float floorHeight = 2.4f;
    static constexpr float boxShowTime = 20;

    void Init(FactoryInfo* info);
    void RefreshFloor(bool init);
    FloorView* GetFloorView(int floorID, FloorInfo* info, bool init);
    FloorView* GetFloorView(eng::GameObject* object) const;
    void RefreshUI();
    void RefreshAnimal(bool showFx);
    void ProductFinish(eng::GameObject* egg);
    void RecycleAction(eng::GameObject* egg);
    void HideAll();
    void Reset();
    // Where line id sits under "Floors": 2.4 apart, lines above 5 raised by 0.6 and 1.75 deeper.
    static glm::vec3 FloorPosition(int floorID);

    FactoryInfo* factoryInfo = nullptr;
    std::map<int, FloorView*> floorViews;
    std::vector<std::unique_ptr<ProductView>> productPool;
    std::map<std::string, std::vector<std::unique_ptr<ProductView>>> inUseDic;
    EggRecycleProxy* eggRecycle = nullptr;
    eng::GameObject* baseBox = nullptr;
    eng::Animator* animBaseBox = nullptr;
    std::vector<eng::GameObject*> boxEggList;
    int eggCount = 0;
    float curBoxEggTime = 0;
    FactoryUI* factoryUI = nullptr;

protected:
    void Update() override;

private:
    std::unique_ptr<ProductView> TakeFinished(eng::GameObject* egg);
    void RecycleProductGo(eng::GameObject* egg);
    void BaleCarton();
    eng::GameObject* floors_ = nullptr;
    bool built_ = false;
};

}  // namespace MergeGame
