#pragma once
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/bus/Send.h"
#include "mainui/TimeProgressView.h"

namespace eng {
class GridLayoutGroup;
class RectTransform;
}  // namespace eng

// The main screen's list of running timers (auto-collect, boost, gold machine): a row is
// shown while its bonus runs, and the panel's height follows the rows shown. Its host
// window forwards its hooks; the rows follow the five messages only.
class TimeProgressPanel : public eng::Component {
public:
    void InitCtrl();
    void OnPreOpen() { Resize(); }
    void OnOpen() {}
    void InitMsg();
    void ClearMsg();
    void Update() override;

    TimeProgressView* GetTimerView(FlyRewardType type);
    float Height() const;

    eng::RectTransform* rectTr = nullptr;
    eng::GridLayoutGroup* gridLayout = nullptr;
    std::vector<std::unique_ptr<TimeProgressView>> viewList;
    float curTime = 0;
    float refreshTime = 1;
    int activeCount = -1;

private:
    void Resize();
    void ShowRow(FlyRewardType type, bool show);
    void OnAutoCollectOpen(const Payload& payload);
    void OnSpeedBoostOpen(const Payload& payload);
    void OnGoldMachineOpen(const Payload& payload);
    void OnFactoryChange(const Payload& payload);
};
