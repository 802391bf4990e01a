/*
 * Lists a pen's upgrade tracks, one row each, and keeps them current. OpenWindow leaves its
 * arguments in static fields, OnPreOpen copies them into the window, and Refresh draws them. While
 * registered, diamond and upgrade messages run Refresh again.
 */
#include "farm/windows/FarmAnimalUpWindow.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "farm/FarmAnimalInfo.h"
#include "framework/bus/Send.h"
#include "framework/util/Util.h"
#include "framework/window/UITemplate.h"

void FarmAnimalUpWindow::OpenWindow(FarmAnimalView* view, FarmAnimalInfo* info) {
    // Must be stored before the window is opened by name, since OnPreOpen reads both fields.
    pendingView = view;
    pendingInfo = info;
    WindowMgr::Instance().OpenWindow("FarmAnimalUpWindow");
}

void FarmAnimalUpWindow::InitCtrl() {
    btnClose = Util::GetChildControl<eng::Button>(gameObject(), "Root/BG/btnClose");
    rowTemplate = gameObject()->Find("Root/BG/Panel/layout/farmUpgrade");
    if (rowTemplate) rowTemplate->SetActive(false);
}

void FarmAnimalUpWindow::OnPreOpen() {
    animalView = pendingView;
    animalInfo = pendingInfo;
    Refresh();
}

void FarmAnimalUpWindow::InitMsg() {
    Util::AddListener(btnClose, [this] { CloseWindow(); }, true);
    Send::RegisterMsg(SendType::DiamondChange, BroadcastCallBack::Of<&FarmAnimalUpWindow::OnChange>(this));
    Send::RegisterMsg(SendType::FarmAnimalUpgrade, BroadcastCallBack::Of<&FarmAnimalUpWindow::OnChange>(this));
}

void FarmAnimalUpWindow::ClearMsg() {
    Util::RemoveListener(btnClose);
    // The callback is rebuilt from the same method and object as in InitMsg; keep the two lists
    // matched when adding a message.
    Send::UnregisterMsg(SendType::DiamondChange, BroadcastCallBack::Of<&FarmAnimalUpWindow::OnChange>(this));
    Send::UnregisterMsg(SendType::FarmAnimalUpgrade, BroadcastCallBack::Of<&FarmAnimalUpWindow::OnChange>(this));
}

void FarmAnimalUpWindow::Refresh() {
    if (!animalInfo || !rowTemplate) return;
    size_t i = 0;
    for (auto& [type, track] : animalInfo->upgradeDic) {
        // Rows are reused by position and created only when the list is too short, so repeated
        // refreshes do not add duplicates. The template merely supplies the parent.
        if (i >= viewList.size()) {
            eng::GameObject* row = UITemplate::Instantiate("ui/Prefab/FarmAnimalUpRow", rowTemplate->parent());
            if (!row) return;
            row->SetName("farmUpgrade_" + std::to_string(i + 1));
            viewList.push_back(std::make_unique<FarmAnimalUpView>(row));
        }
        // With no animals only the Count track is visible; the other rows are still created and
        // filled, ready to appear once the count reaches 1.
        bool shown = type == FarmAnimalUpgradeType::Count || animalInfo->Count() > 0;
        viewList[i++]->SetData(track.get(), shown);
    }
}
