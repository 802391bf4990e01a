#pragma once
#include "engine/scene/Component.h"

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng

namespace MergeGame {

class FactoryView;
class FloorInfo;

// The building panel floating at the next locked line: the permit for merge coins, the
// building countdown with its skip-by-video button, and the free unlock once built.
class FactoryUI : public eng::Component {
public:
    void InitView(FactoryView* view);
    void RefreshUI();
    void RefreshUnlock();
    void TryUnlock();
    void Unlock();
    void OnADClick();
    void SuccessAD();

    FactoryView* factoryView = nullptr;
    eng::GameObject* Lock = nullptr;
    eng::GameObject* TimeLock = nullptr;
    eng::GameObject* BuildingPermit = nullptr;
    eng::Text* txtTitle = nullptr;
    eng::Button* btnUpgrade = nullptr;
    eng::Text* txtCost = nullptr;
    eng::GameObject* BuildingPermitPending = nullptr;
    eng::Text* txtTime = nullptr;
    eng::Button* btnSkip = nullptr;
    FloorInfo* lockFloor = nullptr;
    float curTime = 0, refreshTime = 1;

protected:
    void Update() override;

private:
    void Build();
    void Place(int floorID);
    eng::GameObject* panel_ = nullptr;
};

}  // namespace MergeGame
