#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "economy/FactoryMgr.h"
#include "economy/MoneyText.h"
#include "economy/scene/ConveyorSkin.h"
#include "economy/scene/FactoryBuilding.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "framework/pool/ObjectPoolKey.h"

class EggBoxProxy;
class EggRecycleProxy;
class FactoryInfo;
class FactoryUI;
class FinishedProductView;
class FloorInfo;
class FloorView;
class GoldMachineProxy;
class RandomItemProxy;

// The 3D view of one factory: its floors, the lower belt to the packing station, the
// carton, the crates that picture the uncollected coin, the delivery car and its labels.
class FactoryView : public eng::Component {
public:
    void Init(FactoryInfo* info, bool showZoo);
    void Show(int preFactoryID, bool anim, std::function<void()> done);
    void Hide(int nextFactoryID, bool anim);
    void RefreshUI();
    void RefreshFloor(bool init);
    // The floor's view; made from info when there is none yet (null without info).
    FloorView* GetFloorView(int floorID, FloorInfo* info, bool init) {
        const size_t slot = FloorSlot(floorID);
        if (slot < floorSlots_.size() && floorSlots_[slot].view && floorSlots_[slot].floorID == floorID) {
            return floorSlots_[slot].view;
        }
        return FindOrMakeFloorView(floorID, info, init);
    }
    void RefreshCoin(bool refreshBox);
    void RefreshIncome();
    void CoinCollect();
    void ShowReplaceClick(bool show);
    void RefreshConveyorSkin();
    void RecycleProduct(const std::string& name, glm::vec3 pos, bool isBigProduct, bool isRandomEgg);
    void RecycleProduct(ObjectPoolKey product, glm::vec3 pos, bool isBigProduct, bool isRandomEgg);
    FinishedProductView* GetFinishedProduct(const std::string& name, glm::vec3 pos, bool isBigProduct,
                                            bool isRandomEgg, bool isNew);
    FinishedProductView* GetFinishedProduct(ObjectPoolKey product, glm::vec3 pos, bool isBigProduct,
                                            bool isRandomEgg, bool isNew);
    void RecycleFinishedProduct(FinishedProductView* view);
    void EggRecycleAction(eng::GameObject* object);
    void ShowBoxEgg(eng::GameObject* object);
    void BaleBox();
    void ShowBox(int count);
    void CleanBoxEgg();
    void BoxFlyComplete();
    void ShowGoldMachine();
    void HideGoldMachine(bool anim);
    void ShowGoldMachineIncome();
    void SpawnGoldProduct(FinishedProductView* product);
    // The gold machine offer over a floor that can take the machine.
    void CheckGoldMachine();
    void ShowGoldMachineTip();
    void HideGoldMachineTip();
    void ShowGoldMachineGuide();
    void OnGoldMachineTipClick();
    // Marks a floor from the third up: its next product becomes the rainbow egg.
    void SpawnRandomEgg();
    // The special item at the item point, unless one is on the belt already.
    void SpawnRandomItem();
    void HideAll();
    void ResetAll(bool recycle);
    // Crates the coin pile stands for: one per boxShowTime seconds of income, at most one per place.
    int BoxCountForCoin() const;

    FactoryInfo* factoryInfo = nullptr;
    float offsetPosX = 25;
    float time = 0.25f;
    FactoryUI* factoryUI = nullptr;
    float floorHeight = 2.4f;
    eng::GameObject* FloorParent = nullptr;
    eng::Text* txtEarn = nullptr;
    eng::Text* txtCurCoin = nullptr;
    eng::Text* txtStep = nullptr;
    std::map<int, FloorView*> floorViews;
    std::vector<FinishedProductView*> finishList;
    EggRecycleProxy* eggRecycle = nullptr;
    eng::GameObject* baseBox = nullptr;
    eng::GameObject* eggPointsParent = nullptr;
    std::vector<eng::GameObject*> boxEggList;
    int eggCount = 0;
    float curFxTime = 0;
    float maxFxTime = 0.25f;
    float boxShowTime = 20;
    eng::GameObject* boxParent = nullptr;
    std::vector<EggBoxProxy*> boxList;
    int curBoxCount = 0;
    bool showCar = false;
    bool collectAnim = false;
    eng::GameObject* carModel = nullptr;
    glm::vec3 defaultCarPos{0.0f};
    glm::vec3 offsetCarPos{-5, 0, 0};
    float carMoveTime = 2;
    std::vector<eng::GameObject*> carBoxPoints;
    float curBoxEggTime = 0;
    eng::GameObject* zooTr = nullptr;
    bool showZoo = false;
    ConveyorSkin conveyorMrList;
    ConveyorSkin extraConveyorMrList;
    GoldMachineProxy* goldMachine = nullptr;
    int curGoldMachineTipFloorID = 0;
    eng::GameObject* goldMachineTip = nullptr;
    eng::GameObject* randomItemPoint = nullptr;
    RandomItemProxy* randomItem = nullptr;
    // The guide finger on the offer until the first machine has run, or none.
    eng::GameObject* goldMachineGuideGO = nullptr;
    eng::Tween tweenerMove;
    eng::Tween carTween;

protected:
    void Update() override;

private:
    void FindChildren();
    // The flying carton, packed with the products of the base carton.
    eng::GameObject* PackCarton();
    static void RecycleCartonProducts(eng::GameObject* carton);
    void BuildLabels();
    FloorView* FindOrMakeFloorView(int floorID, FloorInfo* info, bool init);
    // A floor's place in the factory by its index (1 to 10); the upper five stand above the gold machine.
    glm::vec3 FloorPosition(int index) const;
    // Where a floor's view sits in floorSlots_: its index inside the factory.
    static size_t FloorSlot(int floorID) {
        int i = floorID % FactoryMgr::maxFloorCount;
        return static_cast<size_t>(i <= 0 ? i + FactoryMgr::maxFloorCount : i);
    }
    bool hasInit_ = false;
    // floorViews by floor slot, with the ID each was made for.
    struct FloorSlotView {
        int floorID = 0;
        FloorView* view = nullptr;
    };
    std::vector<FloorSlotView> floorSlots_;
    MoneyText coinText_;
    FactoryBuilding building_;
};
