/*
 * Runs the overlay that matches the current mini-game. InitCtrl builds one view per animal,
 * OnPreOpen takes over the pending game and shows its view, and OnOpen starts the game. From then
 * on count messages and Update go only to the view chosen by activeView.
 */
#include "farm/windows/FarmMiniGameWindow.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "farm/games/BaseMiniGameCtrl.h"
#include "farm/windows/FarmMiniGameChickenUIView.h"
#include "farm/windows/FarmMiniGameCowUIView.h"
#include "farm/windows/FarmMiniGameSheepUIView.h"
#include "framework/bus/Send.h"
#include "framework/util/Util.h"

void FarmMiniGameWindow::OpenWindow(BaseMiniGameCtrl* game) {
    pendingGame = game;
    WindowMgr::Instance().OpenWindow("FarmMiniGameWindow");
}

void FarmMiniGameWindow::InitCtrl() {
    eng::GameObject* root = gameObject();
    btnClose = Util::GetChildControl<eng::Button>(root, "btnClose");
    // Find may yield null here; the views accept a null root and skip the missing widgets.
    uiDic[AnimalType::Chicken] = std::make_unique<FarmMiniGameChickenUIView>(root->Find("Game_Chicken"));
    uiDic[AnimalType::Cow] = std::make_unique<FarmMiniGameCowUIView>(root->Find("Game_Cow"));
    uiDic[AnimalType::Sheep] = std::make_unique<FarmMiniGameSheepUIView>(root->Find("Game_Sheep"));
}

// Looks the view up on each call rather than caching it, so it follows miniGameCtrl. Returns null
// with no game or no overlay for its animal, and callers test for that.
FarmMiniGameUIView* FarmMiniGameWindow::activeView() const {
    if (!miniGameCtrl) return nullptr;
    auto it = uiDic.find(miniGameCtrl->animalType);
    return it == uiDic.end() ? nullptr : it->second.get();
}

void FarmMiniGameWindow::OnPreOpen() {
    miniGameCtrl = pendingGame;
    if (btnClose) btnClose->gameObject()->SetActive(false);
    for (auto& [type, view] : uiDic) {
        // Every overlay is switched, not just the new one, so the one from a previous game
        // disappears; with no game all are hidden.
        if (view->tr) view->tr->SetActive(miniGameCtrl && type == miniGameCtrl->animalType);
    }
    if (FarmMiniGameUIView* view = activeView()) {
        // OnPreOpen must precede RefreshCount: the sheep view stores its controller in the first
        // and needs it in the second.
        view->OnPreOpen(miniGameCtrl);
        view->RefreshCount(miniGameCtrl);
    }
}

void FarmMiniGameWindow::OnOpen() {
    if (miniGameCtrl) miniGameCtrl->StartGame();
}

void FarmMiniGameWindow::InitMsg() {
    Send::RegisterMsg(SendType::FarmMiniGameCountChange, BroadcastCallBack::Of<&FarmMiniGameWindow::RefreshCount>(this));
    Util::AddListener(btnClose, [this] { CloseWindow(); }, true);
}

void FarmMiniGameWindow::ClearMsg() {
    Send::UnregisterMsg(SendType::FarmMiniGameCountChange, BroadcastCallBack::Of<&FarmMiniGameWindow::RefreshCount>(this));
    Util::RemoveListener(btnClose);
}

void FarmMiniGameWindow::RefreshCount(const Payload&) {
    // The message only signals a change; the numbers are read from the controller.
    if (FarmMiniGameUIView* view = activeView()) view->RefreshCount(miniGameCtrl);
}

void FarmMiniGameWindow::Update() {
    if (FarmMiniGameUIView* view = activeView()) view->m_Update();
}
