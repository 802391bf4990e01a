#pragma once
#include <map>
#include <string>

#include "economy/scene/ProductView.h"
#include "framework/bus/BroadcastCallBack.h"
#include "framework/core/SceneSingleton.h"
#include "framework/refdata/AnimalType.h"

class FactoryInfo;
class FactoryView;

// The root of the 3D factory scene: one view per factory, built on first need and kept;
// turns the factory model's messages into calls on the current factory's view, slides
// between the factories of a world and shows the portal scene of a locked world.
class FactoryCtrl : public SceneSingleton<FactoryCtrl> {
public:
    void Init();
    void InitFactory();
    FactoryView* GetView(int factoryID, FactoryInfo* info = nullptr);
    FactoryView* GetCurView() const;
    FactoryView* GetBuiltView(int factoryID) const;
    void NextFactor(bool right);
    void ShowPortal(bool right);
    void MoveComplete();
    void SetPortal(const std::string& nameKey);
    void ShowFactory(bool show);
    void ResetAll();

    static ProductViewType GetProductViewType(AnimalType type);
    static std::string GetProductGOStr(AnimalType type, int productID);

    std::map<int, FactoryView*> viewDic;
    std::map<std::string, eng::GameObject*> portalDic;
    bool inChange = false;
    static inline bool inPortal = false;
    bool changeWorldAnim = false;
    int lastFactoryID = 0;

protected:
    void OnDestroy() override;

private:
    FactoryView* View(const Payload& payload, size_t index = 0);
    // The current factory's view (GetView(CurFactoryID)), kept while that ID and viewDic stand.
    FactoryView* ShownView();
    // viewDic loses the view of factoryID, or every view (0).
    void ForgetView(int factoryID);
    void ForgetViews();
    void InitMsg();
    void ClearMsg();
    void OnRefreshUI(const Payload&);
    void OnFactoryCoinChange(const Payload& payload);
    void OnFloorUpgrade(const Payload& payload);
    void OnConveyorSkinChange(const Payload& payload);
    void OnFeaturesRefresh(const Payload& payload);
    void OnProductProgress(const Payload& payload);
    void OnFloorAccChange(const Payload& payload);
    void OnFloorEarn(const Payload& payload);
    void OnFactoryCoinCollect(const Payload&);
    void OnSpeedBoostOpen(const Payload&);
    void OnWorldChange(const Payload&);
    void OnFloorPrestigeUpgrade(const Payload& payload);
    void OnFactoryStepUpgrade(const Payload& payload);
    void OnSideGame(const Payload& payload);
    void OnShowReplaceClick(const Payload& payload);
    void OnGoldMachineOpen(const Payload& payload);
    void OnGoldMachineIncome(const Payload&);
    void OnSpawnRandomEgg(const Payload&);
    void OnSpawnRandomItem(const Payload&);
    void OnRefreshAnimal(const Payload& payload);

    bool subscribed_ = false;
    struct ShownViewKept {
        int factoryID = 0;
        FactoryView* view = nullptr;
    } shown_;
};
