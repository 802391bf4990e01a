/*
 * Lists a merge event's levels with an animal picture and a diamond reward for each. OpenWindow
 * stores the animal type and top level on the instance, and OnPreOpen turns them into row
 * contents. The rows are collected once from the cells already in the prefab, so none are created
 * later.
 */
#include "minigames/merge/MergeGameInfoWindow.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/sound/SoundMgr.h"
#include "framework/util/Util.h"
#include "minigames/merge/EventAnimalView.h"
#include "minigames/merge/EventText.h"
#include "minigames/merge/MergeGameMgr.h"

void MergeGameInfoView::Init(eng::GameObject* cell) {
    go = cell;
    txtLv = Util::GetChildControl<eng::Text>(cell, "bgLv/Text");
    txtDiamond = Util::GetChildControl<eng::Text>(cell, "txtDiamond");
}

void MergeGameInfoView::SetLv(int level, AnimalType type) {
    lv = level;
    if (txtLv) txtLv->SetText(std::to_string(level));
    if (txtDiamond) txtDiamond->SetText(std::to_string(MergeGameMgr::GetDiamondReward(level)));
    EventAnimalView::Show(go, type, level);
}

void MergeGameInfoWindow::OpenWindow(AnimalType type, int maxLv) {
    // With no instance the arguments are not stored, yet the open request is still sent.
    if (MergeGameInfoWindow* window = Instance()) {
        window->animalType = type;
        window->maxLv = maxLv;
    }
    WindowMgr::Instance().OpenWindow("MergeGameInfoWindow");
}

void MergeGameInfoWindow::InitCtrl() {
    eng::GameObject* root = gameObject();
    btnClose = Util::GetChildControl<eng::Button>(root, "Root/BG/btnClose");
    txtDesc = Util::GetChildControl<eng::Text>(root, "Root/BG/txtDesc");
    eng::GameObject* content = root->Find("Root/BG/iconBg/panel/Content");
    for (int i = 0; content && i < content->childCount(); ++i) rows.emplace_back().Init(content->GetChild(i));
}

void MergeGameInfoWindow::OnPreOpen() {
    if (txtDesc) {
        txtDesc->SetText(EventText::WithAnimal("merge a higher level {0} to obtain more diamond rewards", animalType));
    }
    // Levels run downwards: with maxLv 10, row 0 shows level 10 and row 9 shows level 1. Rows from
    // index maxLv on are hidden, and if there are fewer cells than levels, the lowest levels are
    // left out.
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        rows[i].go->SetActive(i < maxLv);
        if (i < maxLv) rows[i].SetLv(maxLv - i, animalType);
    }
}

void MergeGameInfoWindow::InitMsg() { Util::AddListener(btnClose, [] {
        SoundMgr::Instance().PlaySound("click");
        WindowMgr::Instance().CloseWindow("MergeGameInfoWindow");
    }); }

void MergeGameInfoWindow::ClearMsg() { Util::RemoveListener(btnClose); }
