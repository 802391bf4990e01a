/*
 * Shows level markers for the part of a map section that is in range and gives the others back to
 * the pool. CheckShow picks the places, each place fetches its own marker in SetData, and places
 * that drop out return theirs in ClearData. A place's modelView is null while it has no marker,
 * and both methods rely on that to be repeatable.
 */
#include "minigames/eggshot/EggShotMapView.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/scene/GameObject.h"
#include "framework/pool/ObjectPool.h"
#include "framework/refdata/RefEggShotLevel.h"
#include "minigames/eggshot/EggShotCtrl.h"
#include "minigames/eggshot/EggShotLevelModelView.h"

void EggShotMapLevelView::SetData() {
    if (modelView) return;
    // The level is startLv plus the place's index in the section: with startLv 11, the third place
    // has index 2 and shows level 13.
    curLv = mapView->startLv + static_cast<int>(std::find_if(mapView->levelViewList.begin(), mapView->levelViewList.end(),
                                                             [this](auto& p) { return p.get() == this; }) -
                                                mapView->levelViewList.begin());
    RefEggShotLevel* row = RefEggShotLevel::GetRef(curLv);
    if (!row) return;
    char name[16];
    // The stage picks the prefab, padded to two digits: StageID 3 asks the pool for Point_03.
    std::snprintf(name, sizeof(name), "Point_%02d", row->StageID);
    eng::GameObject* marker = ObjectPool::Instance().Get("EggShot", name, ItemGO);
    if (!marker) return;
    marker->transform().SetLocalPosition(glm::vec3(0));
    modelView = marker->GetOrAddComponent<EggShotLevelModelView>();
    modelView->Init(EggShotCtrl::Instance().m_camera);
    modelView->SetData(curLv);
}

void EggShotMapLevelView::ClearData() {
    if (!modelView) return;
    modelView->ClearData();
    modelView = nullptr;
}

// Child order under "Point" decides the level numbers, so reordering the children renumbers the
// levels.
EggShotMapView::EggShotMapView(eng::GameObject* item, int start) : ItemGO(item), startLv(start) {
    if (eng::GameObject* points = item->Find("Point")) {
        for (int i = 0; i < points->childCount(); ++i) {
            levelViewList.push_back(std::make_unique<EggShotMapLevelView>(this, points->GetChild(i)));
        }
    }
    startPoint = item->Find("StartPoint");
}

// Takes the first six places in list order whose z is at least offsetZ, not the six nearest. A
// place without a level row still uses up one of the six.
void EggShotMapView::CheckShow(float offsetZ) {
    std::vector<EggShotMapLevelView*> next;
    for (auto& place : levelViewList) {
        if (next.size() >= 6) break;
        if (place->ItemGO->transform().localPosition().z < offsetZ) continue;
        place->SetData();
        next.push_back(place.get());
    }
    // Places in both lists keep their markers, since SetData returns at once when one is there.
    for (EggShotMapLevelView* old : showList) {
        if (std::find(next.begin(), next.end(), old) == next.end()) old->ClearData();
    }
    showList = next;
}

void EggShotMapView::Reset() {
    for (auto& place : levelViewList) place->ClearData();
    showList.clear();
}
