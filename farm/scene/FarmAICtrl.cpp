/*
 * Runs the farm's worker figures and hands out the wander points they share. Init reads the points
 * from the child objects, AddCharAI ties a figure to its record, and an upgrade message brings a
 * newly hired worker onto the scene. A point given by RandomTarget stays taken until RecyclePoint
 * gets the same position back.
 */
#include "farm/scene/FarmAICtrl.h"

#include <algorithm>
#include <string>

#include "engine/scene/GameObject.h"
#include "farm/FarmAIInfo.h"
#include "farm/scene/FarmCharAIProxy.h"
#include "farm/scene/FarmView.h"
#include "framework/bus/Send.h"
#include "framework/util/ToolMgr.h"
#include "framework/window/WindowMgr.h"

void FarmAICtrl::Init(FarmView* view) {
    farmView = view;
    eng::GameObject* self = gameObject();
    if (eng::GameObject* spawn = self->Find("spawnPoint")) spawnPoint = spawn->transform().position();
    pointList.clear();
    for (int i = 0; i < self->childCount(); ++i) {
        eng::GameObject* child = self->GetChild(i);
        if (child->name().find("workPoint") != std::string::npos) pointList.push_back(child->transform().position());
    }
    // Init may run again to read the points anew; the flag keeps the message from being registered
    // twice.
    if (subscribed) return;
    subscribed = true;
    Send::RegisterMsg(SendType::FarmAIUpgrade, BroadcastCallBack::Of<&FarmAICtrl::FarmAIRefresh>(this));
}

void FarmAICtrl::OnDestroy() {
    if (subscribed) Send::UnregisterMsg(SendType::FarmAIUpgrade, BroadcastCallBack::Of<&FarmAICtrl::FarmAIRefresh>(this));
    subscribed = false;
}

void FarmAICtrl::AddCharAI(eng::GameObject* figure, FarmAIInfo* info) {
    auto* proxy = figure->GetOrAddComponent<FarmCharAIProxy>();
    proxy->Init(this, info);
    // A figure without a record has no level to wait for, so it gets a free point to walk to at
    // once.
    if (!info) {
        eng::Vec3 pos;
        if (RandomTarget(pos, true)) proxy->SetTarget(pos, AIState::Idle);
    }
    charAIList.push_back(proxy);
}

void FarmAICtrl::Refresh() {
    for (FarmCharAIProxy* proxy : charAIList) proxy->Refresh();
}

void FarmAICtrl::Reset() {
    for (FarmCharAIProxy* proxy : charAIList) proxy->Reset();
}

bool FarmAICtrl::RandomTarget(eng::Vec3& pos, bool checkCanUseList) {
    auto inUse = [this](const eng::Vec3& p) {
        return std::find(inUsePointList.begin(), inUsePointList.end(), p) != inUsePointList.end();
    };
    std::vector<eng::Vec3> candidates;
    for (const eng::Vec3& p : pointList) {
        if (!checkCanUseList || !inUse(p)) candidates.push_back(p);
    }
    if (candidates.empty()) {
        pos = eng::Vec3(0.0f);
        return false;
    }
    eng::Vec3 pick = candidates[ToolMgr::Instance().RangeWithMax(0, static_cast<int>(candidates.size()) - 1)];
    // Can be true only when taken points were let in. With A, B, C and A taken, checkCanUseList
    // draws from B and C; without it A can be drawn, and the call fails with pos unchanged.
    if (inUse(pick)) return false;
    inUsePointList.push_back(pick);
    pos = pick;
    return true;
}

void FarmAICtrl::RecyclePoint(const eng::Vec3& pos) {
    // Positions are compared exactly, so pass back the value RandomTarget gave; a position that is
    // not in the list is ignored.
    auto it = std::find(inUsePointList.begin(), inUsePointList.end(), pos);
    if (it != inUsePointList.end()) inUsePointList.erase(it);
}

void FarmAICtrl::FarmAIRefresh(const Payload&) {
    FarmCharAIProxy* hired = nullptr;
    for (FarmCharAIProxy* proxy : charAIList) {
        // A level of at least 1 on a figure that is still inactive marks a worker just hired. One
        // message brings in the first such figure.
        if (proxy->aiInfo && proxy->aiInfo->Level() >= 1 && !proxy->gameObject()->activeSelf()) {
            hired = proxy;
            break;
        }
    }
    if (!hired) {
        Refresh();
        return;
    }
    hired->Teleport(spawnPoint);
    WindowMgr::Instance().CloseWindow("FarmerUpgradeWindow");
    if (farmView) farmView->CameraLookAt(spawnPoint);
    Refresh();
    hired->SetTarget(spawnPoint + eng::Vec3(0, 0, 5), AIState::Idle);
}
