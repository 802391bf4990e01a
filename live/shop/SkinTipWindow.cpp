/*
 * Lets the player put a skin on a floor. Either OpenWindow stores what to place, and CheckWorld
 * then moves to the world of that animal and swaps the main windows for this one. ShowReplace
 * supplies the chosen floor and raises the confirm box. Confirming applies the skin and cancelling
 * does not, but both go through Leave, which brings the main windows back.
 */
#include "live/shop/SkinTipWindow.h"

#include "economy/FactoryMgr.h"
#include "economy/WorldMgr.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/bus/Send.h"
#include "framework/sound/SoundMgr.h"
#include "framework/util/Util.h"
#include "live/shop/AmazingAnimalInfo.h"
#include "mainui/TopDataWindow.h"

void SkinTipWindow::OpenWindow(AmazingAnimalInfo* skin) {
    SkinTipWindow* window = Instance();
    if (!window || !skin) return;
    window->animalInfo = skin;
    window->animalType = skin->animalType;
    window->animalID = skin->animalID;
    CheckWorld(*window);
}

void SkinTipWindow::OpenWindow(AnimalType type, int _animalID) {
    SkinTipWindow* window = Instance();
    if (!window) return;
    // Null sends OnReplaceClick to FactoryMgr; a skin kept from an earlier opening would be placed
    // instead.
    window->animalInfo = nullptr;
    window->animalType = type;
    window->animalID = _animalID;
    CheckWorld(*window);
}

void SkinTipWindow::CheckWorld(SkinTipWindow& window) {
    WorldMgr& worlds = WorldMgr::Instance();
    // The animal type's number is used as the factory id.
    int world = worlds.GetFactoryWorld(static_cast<int>(window.animalType));
    // Changes world only when needed, and before the windows are swapped.
    if (world != worlds.CurWorldID()) worlds.NextWorld(world, false);
    TopDataWindow* top = TopDataWindow::Instance();
    if (top && top->isFarm) top->CloseFarm(true, false);
    WindowMgr::Instance().CloseWindow("TopDataWindow");
    WindowMgr::Instance().CloseWindow("MainWindow");
    WindowMgr::Instance().OpenWindow("SkinTipWindow");
}

void SkinTipWindow::ShowReplace(int floorID) {
    SkinTipWindow* window = Instance();
    // A floor chosen while this window is closed is ignored.
    if (!window || !window->hasOpen) return;
    window->replaceFloorID = floorID;
    if (window->replaceTr) window->replaceTr->SetActive(true);
}

void SkinTipWindow::InitCtrl() {
    eng::GameObject* root = gameObject();
    replaceTr = root->Find("Replace");
    btnCloseReplace = Util::GetChildControl<eng::Button>(root, "Replace/BG/btnClose");
    btnReplace = Util::GetChildControl<eng::Button>(root, "Replace/BG/btnOK");
    btnCancel = Util::GetChildControl<eng::Button>(root, "Tip/btnCancel");
}

// Forgets the floor of the last visit; 0 means none chosen, and OnReplaceClick then does nothing.
void SkinTipWindow::OnPreOpen() { replaceFloorID = 0; }

void SkinTipWindow::InitMsg() {
    if (replaceTr) replaceTr->SetActive(false);
    // Announces that floors can be picked; OnClose sends false to end it.
    Send::SendMsg(SendType::ShowReplaceClick, {true});
    Util::AddListener(btnCloseReplace, [this] { OnCloseReplaceClick(); });
    Util::AddListener(btnReplace, [this] { OnReplaceClick(); });
    Util::AddListener(btnCancel, [this] { OnCancelClick(); });
}

void SkinTipWindow::ClearMsg() {
    Util::RemoveListener(btnCloseReplace);
    Util::RemoveListener(btnReplace);
    Util::RemoveListener(btnCancel);
}

void SkinTipWindow::OnClose() { Send::SendMsg(SendType::ShowReplaceClick, {false}); }

// Hides just the confirm box, so another floor can be chosen while the window stays open.
void SkinTipWindow::OnCloseReplaceClick() {
    SoundMgr::Instance().PlaySound("click");
    if (replaceTr) replaceTr->SetActive(false);
}

void SkinTipWindow::OnReplaceClick() {
    SoundMgr::Instance().PlaySound("click");
    if (replaceFloorID == 0) return;
    // A skin opened by its info object places itself; one opened by type and id goes through
    // FactoryMgr.
    if (animalInfo) animalInfo->Replace(replaceFloorID);
    else FactoryMgr::Instance().SetFloorAimal(animalType, replaceFloorID, animalID);
    Leave();
}

void SkinTipWindow::OnCancelClick() {
    SoundMgr::Instance().PlaySound("click");
    Leave();
}

// Reopens the two windows that CheckWorld closed. The world is not switched back.
void SkinTipWindow::Leave() {
    WindowMgr::Instance().CloseWindow("SkinTipWindow");
    WindowMgr::Instance().OpenWindow("TopDataWindow");
    WindowMgr::Instance().OpenWindow("MainWindow");
}
