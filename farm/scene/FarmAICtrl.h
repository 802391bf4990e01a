#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "framework/bus/BroadcastCallBack.h"

namespace eng {
class GameObject;
}

class FarmAIInfo;
class FarmCharAIProxy;
class FarmView;

// The worker figures of the farm scene and the wander points they share.
class FarmAICtrl : public eng::Component {
public:
    void Init(FarmView* view);
    void AddCharAI(eng::GameObject* figure, FarmAIInfo* info);
    void Refresh();
    void Reset();
    // A wander point: only free ones when checkCanUseList, else any, failing when it is taken.
    bool RandomTarget(eng::Vec3& pos, bool checkCanUseList);
    void RecyclePoint(const eng::Vec3& pos);
    void FarmAIRefresh(const Payload&);

    FarmView* farmView = nullptr;
    eng::Vec3 spawnPoint{0.0f};
    std::vector<eng::Vec3> pointList;
    std::vector<FarmCharAIProxy*> charAIList;
    std::vector<eng::Vec3> inUsePointList;

protected:
    void OnDestroy() override;

private:
    bool subscribed = false;
};
