/*
 * Keeps a small list of timer rows and sizes the panel to fit the visible ones. InitCtrl builds
 * the rows, and messages switch them on or off through ShowRow, which then calls Resize. Update
 * refreshes the labels at a fixed interval and does not decide which rows are visible. InitCtrl
 * has to run before messages are registered, since the handlers look rows up in the list it fills.
 */
#include "mainui/TimeProgressPanel.h"

#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/bus/PayloadRead.h"

namespace {

struct RowDef {
    const char* name;
    FlyRewardType type;
};
// Each name is the child object looked up under the panel, and the type is the key that messages
// use to find the row. A child missing from the layout simply gets no row.
constexpr RowDef kRows[] = {{"AutoCollect", FlyRewardType::AutoCollect},
                            {"Boost", FlyRewardType::Boost},
                            {"GoldMachine", FlyRewardType::GoldMachine}};

}  // namespace

void TimeProgressPanel::InitCtrl() {
    rectTr = gameObject()->GetComponent<eng::RectTransform>();
    gridLayout = gameObject()->GetComponent<eng::GridLayoutGroup>();
    for (const RowDef& row : kRows) {
        if (eng::GameObject* child = gameObject()->Find(row.name)) {
            viewList.push_back(std::make_unique<TimeProgressView>(child, row.type));
        }
    }
}

TimeProgressView* TimeProgressPanel::GetTimerView(FlyRewardType type) {
    for (auto& view : viewList) {
        if (view->type == type) return view.get();
    }
    return nullptr;
}

float TimeProgressPanel::Height() const { return rectTr ? rectTr->sizeDelta.y : 0; }

void TimeProgressPanel::Resize() {
    int count = 0;
    for (auto& view : viewList) count += view->isShow ? 1 : 0;
    // activeCount starts at -1, so the first call sets the height even when no row is visible;
    // later calls with an unchanged count stop here.
    if (count == activeCount) return;
    activeCount = count;
    if (!rectTr || !gridLayout) return;
    // Each row counts one cell plus one gap, the last row included: with cells of 60 and spacing
    // 10, two rows give 140 and none gives 0.
    rectTr->sizeDelta.y = (gridLayout->cellSize.y + gridLayout->spacing.y) * static_cast<float>(count);
}

void TimeProgressPanel::ShowRow(FlyRewardType type, bool show) {
    if (TimeProgressView* view = GetTimerView(type)) view->Show(show);
    // Runs after Show because Resize counts the isShow flags that Show sets.
    Resize();
}

void TimeProgressPanel::Update() {
    curTime += eng::Runtime::Current().clock().deltaTime();
    if (curTime < refreshTime) return;
    // Starting again from zero drops any overshoot, so the interval is at least refreshTime and
    // slightly longer on slow frames.
    curTime = 0;
    for (auto& view : viewList) view->Refresh();
}

void TimeProgressPanel::OnAutoCollectOpen(const Payload& payload) {
    ShowRow(FlyRewardType::AutoCollect, PayloadValue<bool>(payload, 0, "AutoCollectOpen", false));
}

void TimeProgressPanel::OnSpeedBoostOpen(const Payload& payload) {
    ShowRow(FlyRewardType::Boost, PayloadValue<bool>(payload, 0, "SpeedBoostOpen", false));
}

void TimeProgressPanel::OnGoldMachineOpen(const Payload& payload) {
    ShowRow(FlyRewardType::GoldMachine, PayloadValue<bool>(payload, 0, "GoldMachineOpen", false));
}

void TimeProgressPanel::OnFactoryChange(const Payload&) {
    // The gold machine state belongs to a factory, so the row is read again for the new one; if no
    // factory is found, the row is hidden.
    FactoryInfo* factory = FactoryMgr::Instance().GetInfo(FactoryMgr::Instance().m_curFactoryID);
    ShowRow(FlyRewardType::GoldMachine, factory && factory->goldMachine);
}

// One table feeds both InitMsg and ClearMsg, so a message added here is registered and
// unregistered alike. Two boost messages share one handler and therefore one row.
#define TIME_PANEL_MESSAGES(X)                        \
    X(AutoCollectOpen, OnAutoCollectOpen)             \
    X(SpeedBoostOpen, OnSpeedBoostOpen)               \
    X(MGBoostOpen, OnSpeedBoostOpen)                  \
    X(GoldMachineOpen, OnGoldMachineOpen)             \
    X(FactoryChange, OnFactoryChange)

void TimeProgressPanel::InitMsg() {
#define X(msg, handler) Send::RegisterMsg(SendType::msg, BroadcastCallBack::Of<&TimeProgressPanel::handler>(this));
    TIME_PANEL_MESSAGES(X)
#undef X
}

void TimeProgressPanel::ClearMsg() {
#define X(msg, handler) Send::UnregisterMsg(SendType::msg, BroadcastCallBack::Of<&TimeProgressPanel::handler>(this));
    TIME_PANEL_MESSAGES(X)
#undef X
}
