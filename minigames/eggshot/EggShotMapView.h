#pragma once
#include <memory>
#include <vector>

namespace eng {
class GameObject;
}
class EggShotMapView;
class EggShotLevelModelView;

// One level place of a map section and its marker.
class EggShotMapLevelView {
public:
    EggShotMapLevelView(EggShotMapView* map, eng::GameObject* item) : mapView(map), ItemGO(item) {}
    void SetData();
    void ClearData();

    EggShotMapView* mapView = nullptr;
    eng::GameObject* ItemGO = nullptr;
    EggShotLevelModelView* modelView = nullptr;
    int curLv = 0;
};

// A section of the map: its places in level order from startLv on, and where the chicken
// stands before the first of them is beaten.
class EggShotMapView {
public:
    EggShotMapView(eng::GameObject* item, int startLv);
    // Shows the markers of up to six places from offsetZ on.
    void CheckShow(float offsetZ);
    void Reset();
    int count() const { return static_cast<int>(levelViewList.size()); }

    eng::GameObject* ItemGO = nullptr;
    int startLv = 1;
    std::vector<EggShotMapLevelView*> showList;
    std::vector<std::unique_ptr<EggShotMapLevelView>> levelViewList;
    eng::GameObject* startPoint = nullptr;
};
