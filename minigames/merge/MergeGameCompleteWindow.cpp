/*
 * Fills the closing window of a merge event and ends that event when the player collects.
 * animalType selects the manager that supplies the level and rewards in Refresh, and the same one
 * is completed in OnCollectClick. OpenWindow sets the type, so it is the way to open the window
 * for a given event.
 */
#include "minigames/merge/MergeGameCompleteWindow.h"

#include "economy/AcNumMgr.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/refdata/RefLanguage.h"
#include "framework/sound/SoundMgr.h"
#include "framework/util/Util.h"
#include "minigames/cowboy/CowboyMgr.h"
#include "minigames/merge/EventAnimalView.h"
#include "minigames/merge/EventText.h"
#include "minigames/merge/MergeGameMgr.h"

void MergeGameCompleteWindow::OpenWindow(AnimalType type) {
    WindowMgr::Instance().OpenWindow("MergeGameCompleteWindow");
    // The type can be set only once the window exists, so a Refresh made by OnPreOpen during
    // opening still reads the earlier type. The second Refresh draws the right event.
    if (MergeGameCompleteWindow* window = Instance()) {
        window->animalType = type;
        window->Refresh();
    }
}

void MergeGameCompleteWindow::InitCtrl() {
    eng::GameObject* root = gameObject();
    btnCollect = Util::GetChildControl<eng::Button>(root, "Root/BG/iconBg/List/btnOK");
    txtLv = Util::GetChildControl<eng::Text>(root, "Root/BG/iconBg/List/bgLv/Text");
    txtDiamond = Util::GetChildControl<eng::Text>(root, "Root/BG/iconBg/List/txtDiamond");
    txtCash = Util::GetChildControl<eng::Text>(root, "Root/BG/iconBg/List/txtCash");
    txtDesc = Util::GetChildControl<eng::Text>(root, "Root/BG/txtDesc");
}

void MergeGameCompleteWindow::OnPreOpen() { Refresh(); }

void MergeGameCompleteWindow::Refresh() {
    if (txtDesc) txtDesc->SetText(EventText::WithAnimal("The highest level of the {0} you merged is", animalType));
    // Level and ID 1 stand in when the event has no factory data or the type is neither chicken
    // nor cow; in the latter case the reward texts also keep their content.
    int lv = 1, id = 1;
    if (animalType == AnimalType::Chicken) {
        MergeGameMgr& mgr = MergeGameMgr::Instance();
        lv = mgr.curFactoryInfo ? mgr.curFactoryInfo->AnimalLv() : 1;
        id = mgr.GetAnimalID(lv);
        if (txtDiamond) txtDiamond->SetText(std::to_string(mgr.GetDiamondReward()));
        if (txtCash) txtCash->SetText(AcNumMgr::ACNum(mgr.GetCashReward(), false, 3));
    } else if (animalType == AnimalType::Cow) {
        CowboyMgr& mgr = CowboyMgr::Instance();
        lv = mgr.curFactoryInfo ? mgr.curFactoryInfo->AnimalLv() : 1;
        id = mgr.GetAnimalID(lv);
        if (txtDiamond) txtDiamond->SetText(std::to_string(mgr.GetDiamondReward()));
        if (txtCash) txtCash->SetText(AcNumMgr::ACNum(mgr.GetCashReward(), false, 3));
    }
    if (txtLv) txtLv->SetText(std::to_string(lv));
    EventAnimalView::Show(gameObject()->Find("Root/BG/iconBg/List"), animalType, id);
}

void MergeGameCompleteWindow::InitMsg() { Util::AddListener(btnCollect, [this] { OnCollectClick(); }, true); }

// The listener captures this window, so it comes off the button when the messages are cleared.
void MergeGameCompleteWindow::ClearMsg() { Util::RemoveListener(btnCollect); }

void MergeGameCompleteWindow::OnCollectClick() {
    SoundMgr::Instance().PlaySound("cost");
    if (animalType == AnimalType::Cow) {
        // Completes the same event whose rewards Refresh displayed; for another type the click
        // just closes the window.
        CowboyMgr::Instance().Complete();
    } else if (animalType == AnimalType::Chicken) {
        MergeGameMgr::Instance().Complete();
    }
    WindowMgr::Instance().CloseWindow("MergeGameCompleteWindow");
}
