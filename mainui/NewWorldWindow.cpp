/*
 * Offers the move to another farm, with either an unlock button or an enter button. OpenWindow
 * stores the target world and opens the window, and RefreshPoint draws everything from that world,
 * on opening and on each registered message. OnUnlockClick redraws nothing itself: the buttons
 * switch when one of those messages arrives. With no target world nothing is redrawn and both
 * buttons do nothing.
 */
#include "mainui/NewWorldWindow.h"

#include "economy/AcNumMgr.h"
#include "economy/WorldInfo.h"
#include "economy/WorldMgr.h"
#include "economy/scene/FactoryCtrl.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/refdata/RefWorld.h"
#include "framework/sound/SoundMgr.h"
#include "framework/util/Util.h"
#include "framework/window/WindowControls.h"
#include "mainui/MsgTipWindow.h"

void NewWorldWindow::OpenWindow(int worldID) {
    NewWorldWindow* window = Instance();
    if (!window) return;
    // Set before opening, since OnPreOpen draws from it.
    window->nextWorldInfo = WorldMgr::Instance().GetInfo(worldID);
    WindowMgr::Instance().OpenWindow("NewWorldWindow");
}

void NewWorldWindow::InitCtrl() {
    WindowControls c(gameObject());
    txtDesc = c.Get<eng::Text>("Root/TopBG/Text");
    btnEnter = c.Get<eng::Button>("Root/TopBG/btnEnter");
    imgUnActive = c.Object("Root/TopBG/btnEnter/unactive");
    btnUnlock = c.Get<eng::Button>("Root/TopBG/btnUnlock");
    imgUnlockUnactive = c.Object("Root/TopBG/btnUnlock/unactive");
    txtCost = c.Get<eng::Text>("Root/TopBG/btnUnlock/txtCount");
    imgIcon = c.Get<eng::Image>("Root/TopBG/icon");
}

void NewWorldWindow::OnPreOpen() { RefreshPoint(); }

void NewWorldWindow::RefreshPoint() {
    if (!nextWorldInfo || !nextWorldInfo->refWorld) return;
    if (txtCost) txtCost->SetText(AcNumMgr::ACNum(nextWorldInfo->GetCost(), false, 3));
    Util::SetSprite(imgIcon, nextWorldInfo->refWorld->IconStr, "UI");
    WindowControls::Show(imgUnlockUnactive, !nextWorldInfo->CanUnlock());
    // A locked world shows the unlock button and an open one the enter button, never both. The
    // cover on the enter button also tells OnEnterClick about the lock.
    bool locked = !nextWorldInfo->WorldUnlock();
    WindowControls::Show(btnUnlock, locked);
    WindowControls::Show(imgUnActive, locked);
    WindowControls::Show(btnEnter, !locked);
    const WorldMgr& worlds = WorldMgr::Instance();
    int target = nextWorldInfo->refWorld->Index;
    const char* key = target > worlds.CurWorldID() ? "ENTER{0}NEXT FARM" : "ENTER{0}PREVIOUS FARM";
    // Replaces the key chosen above: with 103 as both the current and the last world and a target
    // of 100, PREVIOUS becomes FIRST.
    if (worlds.CurWorldID() == worlds.lastWorldID && target == 100) key = "ENTER{0}FIRST FARM";
    // The argument puts a line break in place of {0}.
    Util::SetText(txtDesc, key, {"\n"});
}

// One list feeds both InitMsg and ClearMsg, so a message added here is registered and unregistered
// alike.
#define NEW_WORLD_MESSAGES(X) X(GoldChange) X(RefreshNewWorld) X(WorldUnlock)

void NewWorldWindow::InitMsg() {
#define X(msg) Send::RegisterMsg(SendType::msg, BroadcastCallBack::Of<&NewWorldWindow::OnRefresh>(this));
    NEW_WORLD_MESSAGES(X)
#undef X
    Util::AddListener(btnUnlock, [this] { OnUnlockClick(); }, true);
    Util::AddListener(btnEnter, [this] { OnEnterClick(); }, true);
}

void NewWorldWindow::ClearMsg() {
#define X(msg) Send::UnregisterMsg(SendType::msg, BroadcastCallBack::Of<&NewWorldWindow::OnRefresh>(this));
    NEW_WORLD_MESSAGES(X)
#undef X
    Util::RemoveListener(btnUnlock);
    Util::RemoveListener(btnEnter);
}

void NewWorldWindow::OnUnlockClick() {
    if (!nextWorldInfo) return;
    if (nextWorldInfo->CanUnlock()) {
        SoundMgr::Instance().PlaySound("cost");
        nextWorldInfo->Unlock();
    } else if (MsgTipWindow* tip = MsgTipWindow::Instance()) {
        // This key is not one of the two that send the toast on to the shop, so this window stays
        // open.
        tip->ShowTip("Not much cash");
    }
}

void NewWorldWindow::OnEnterClick() {
    if (!nextWorldInfo || !nextWorldInfo->refWorld) return;
    // RefreshPoint shows this cover for a locked world, so its state serves as the lock test.
    if (imgUnActive && imgUnActive->activeSelf()) return;
    SoundMgr::Instance().PlaySound("up");
    FactoryCtrl::inPortal = false;
    WorldMgr::Instance().NextWorld(nextWorldInfo->refWorld->Index, true);
    CloseWindow();
}
