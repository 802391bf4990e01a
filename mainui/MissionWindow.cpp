/*
 * Shows each mission slot with its progress and pays out a finished one. The slot number links the
 * parts: InitCtrl builds the slots in order, Refresh asks MissionMgr for the mission of the same
 * number, and each collect button passes its number to OnCollect. Refresh runs on opening, after
 * collecting and on both mission messages, and goes through all slots each time, so no progress is
 * stored here.
 */
#include "mainui/MissionWindow.h"

#include <algorithm>

#include "economy/AcNumMgr.h"
#include "economy/MissionMgr.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/bus/BroadcastCallBack.h"
#include "framework/sound/SoundMgr.h"
#include "framework/util/Util.h"

void MissionWindow::InitCtrl() {
    eng::GameObject* root = gameObject();
    btnClose = Util::GetChildControl<eng::Button>(root, "Root/BG/btnClose");
    for (int i = 0; i < MissionMgr::maxSelectMission; ++i) {
        std::string path = "Root/BG/slot" + std::to_string(i);
        Slot slot;
        slot.go = root->Find(path);
        slot.txtDesc = Util::GetChildControl<eng::Text>(root, path + "/txtDesc");
        slot.imgFill = Util::GetChildControl<eng::Image>(root, path + "/fillBg/fill");
        slot.txtFill = Util::GetChildControl<eng::Text>(root, path + "/fillBg/Text");
        slot.btnGet = Util::GetChildControl<eng::Button>(root, path + "/btnGet");
        slot.txtReward = Util::GetChildControl<eng::Text>(root, path + "/btnGet/txtReward");
        slot.unActive = root->Find(path + "/btnGet/unActive");
        // The slot is added even when some of its controls were not found, so its position stays
        // equal to its mission number.
        slots.push_back(slot);
    }
}

void MissionWindow::OnPreOpen() { Refresh(); }

std::string MissionWindow::DescValue(const MissionInfo& info) {
    return AcNumMgr::ACNum(info.TargetValue(), false, 3);
}

void MissionWindow::Refresh() {
    MissionMgr& missions = MissionMgr::Instance();
    for (size_t i = 0; i < slots.size(); ++i) {
        Slot& slot = slots[i];
        MissionInfo* info = missions.GetMissionInfo(static_cast<int>(i));
        // Requiring a target above 0 also guards the division for the fill below.
        bool shown = info && info->Type() != MissionType::Null && info->TargetValue() > 0;
        Util::SetActiveExpend(slot.go, shown);
        if (!shown) continue;
        Util::SetText(slot.txtDesc, info->GetDesc(), {DescValue(*info)});
        // Progress beyond the target is cut to it, so 70 of 50 reads as 50/50 with a fill of 1
        // instead of 1.4.
        double cur = std::min(info->CurValue(), info->TargetValue());
        if (slot.imgFill) slot.imgFill->SetFillAmount(static_cast<float>(cur / info->TargetValue()));
        if (slot.txtFill) slot.txtFill->SetText(AcNumMgr::ACNum(cur, false, 3) + "/" + AcNumMgr::ACNum(info->TargetValue(), false, 3));
        if (slot.txtReward) slot.txtReward->SetText(std::to_string(info->Reward()));
        Util::SetActiveExpend(slot.unActive, !info->CanComplete());
    }
}

void MissionWindow::OnCollect(int index) {
    MissionInfo* info = MissionMgr::Instance().GetMissionInfo(index);
    // The unActive cover just pictures this state; this check is what stops an unfinished mission
    // from being collected.
    if (!info || !info->CanComplete()) return;
    SoundMgr::Instance().PlaySound("click");
    info->CompleteMission();
    Refresh();
}

void MissionWindow::InitMsg() {
    Util::AddListener(btnClose, [this] {
        SoundMgr::Instance().PlaySound("click");
        CloseWindow();
    });
    for (size_t i = 0; i < slots.size(); ++i) {
        // Copied into the lambda by value, so each button keeps its own number after the loop has
        // ended.
        int index = static_cast<int>(i);
        Util::AddListener(slots[i].btnGet, [this, index] { OnCollect(index); });
    }
    Send::RegisterMsg(SendType::MissionValueChange, BroadcastCallBack::Of<&MissionWindow::OnChange>(this));
    Send::RegisterMsg(SendType::MissionComplete, BroadcastCallBack::Of<&MissionWindow::OnChange>(this));
}

void MissionWindow::ClearMsg() {
    Util::RemoveListener(btnClose);
    for (Slot& slot : slots) Util::RemoveListener(slot.btnGet);
    Send::UnregisterMsg(SendType::MissionValueChange, BroadcastCallBack::Of<&MissionWindow::OnChange>(this));
    Send::UnregisterMsg(SendType::MissionComplete, BroadcastCallBack::Of<&MissionWindow::OnChange>(this));
}
