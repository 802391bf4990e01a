#pragma once
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Transform.h"
#include "farm/FarmDecorationType.h"
#include "framework/util/PointData.h"

namespace eng {
class GameObject;
}

class FarmDecorationInfo;
class FarmDecorationLockUI;
class FarmView;

// One decoration model (a road part or a piece of scenery) shown from its level on; while it
// can be bought it borrows a buy button from the farm view.
class FarmDecorationView {
public:
    FarmDecorationView(FarmView* view, FarmDecorationType type, eng::GameObject* model, int showLv);

    void Refresh(bool isInit);
    void ShowLockUI(bool show);
    eng::Vec3 GetCenterPos() const;

    FarmView* farmView;
    FarmDecorationType type;
    int showLv;
    FarmDecorationInfo* info = nullptr;
    eng::GameObject* tr;
    PointData defaultPoint;
    eng::GameObject* center = nullptr;
    FarmDecorationLockUI* DecorationLockUI = nullptr;
    std::vector<eng::GameObject*> pieceList;
    eng::RoutineHandle coDelayRoad;

private:
    void PlayAppear();
    eng::Routine DelayRoad();
};
