/*
 * Shows the merge event's state over its scene and turns button presses into calls on the manager
 * and the camera. InitCtrl finds the controls, InitMsg connects them and subscribes to event
 * messages, and each message leads to one or two Refresh methods that read the current values
 * again. Update covers what has no message here: the remaining time, the camera's closeness to the
 * next floor and the timing of the flying bonus. ClearMsg has to mirror InitMsg entry by entry.
 */
#include "minigames/merge/MergeGameWindow.h"

#include "economy/AcNumMgr.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/bus/PayloadRead.h"
#include "framework/bus/Send.h"
#include "framework/fx/FlyRewardProxy.h"
#include "framework/fx/GainCoinCtrl.h"
#include "framework/sound/SoundMgr.h"
#include "framework/util/Util.h"
#include "mainui/TimeProgressPanel.h"
#include "minigames/merge/MergeCameraView.h"
#include "minigames/merge/MergeGameCtrl.h"
#include "minigames/merge/MergeGameGuideWindow.h"
#include "minigames/merge/MergeGameInfoWindow.h"
#include "minigames/merge/MergeGameMgr.h"
#include "platform/ads/TavoAdMgr.h"

namespace MergeGame {

namespace {
// HasInstance is asked first so that looking for the camera does not touch the scene controller
// before it exists. Callers have to handle null.
CameraView* Camera() { return MergeGameCtrl::HasInstance() ? MergeGameCtrl::Instance().cameraView : nullptr; }
}  // namespace

void MergeGameWindow::InitCtrl() {
    eng::GameObject* root = gameObject();
    btnClose = Util::GetChildControl<eng::Button>(root, "Root/up/btnClose");
    btnInfo = Util::GetChildControl<eng::Button>(root, "Root/Top/LeftPanel/BtnInfo");
    btnNewFloor = Util::GetChildControl<eng::Button>(root, "Root/Top/btnNewFloor");
    imgCoin = Util::GetChildControl<eng::Image>(root, "Root/up/BG/Coin/imgIcon");
    txtCoin = Util::GetChildControl<eng::Text>(root, "Root/up/BG/Coin/Text");
    txtTime = Util::GetChildControl<eng::Text>(root, "Root/up/BG/Time/Text");
    rectBottom = Util::GetChildControl<eng::RectTransform>(root, "Root/Bottom");
    // Kept as the fixed base for RefreshBottomPos, so repeated banner changes do not add up.
    if (rectBottom) bottomPos = rectBottom->anchoredPosition();
    // The normal button has to stay first, because OnShowGuide points the hand at index 0.
    btnViewList.push_back(std::make_unique<AnimalBtnView>(root->Find("Root/Bottom/AnimalBtns/normal"), AnimalBtnType::Normal));
    btnViewList.push_back(std::make_unique<AnimalBtnView>(root->Find("Root/Bottom/AnimalBtns/ad"), AnimalBtnType::AD));
    if (eng::GameObject* fly = root->Find("Root/FlyReward")) {
        flyReward = fly->GetOrAddComponent<FlyRewardProxy>();
        flyReward->Init();
    }
    if (eng::GameObject* panel = root->Find("Root/Top/LeftPanel/TimeProgress")) {
        timePanel = panel->GetOrAddComponent<TimeProgressPanel>();
        timePanel->InitCtrl();
    }
}

// Reads everything once, so the window opens with current values without waiting for a message.
void MergeGameWindow::OnPreOpen() {
    if (timePanel) timePanel->OnPreOpen();
    RefreshCoin();
    RefreshBtn();
    RefreshLimitTime();
    RefreshNewFloorTip();
    RefreshBottomPos();
}

void MergeGameWindow::OnOpen() {
    if (timePanel) timePanel->OnOpen();
}

void MergeGameWindow::OnClose() {
    // A bonus still in flight is taken back when the window closes.
    if (flyReward && flyReward->inFly) flyReward->Recycle();
}

void MergeGameWindow::InitMsg() {
    if (timePanel) timePanel->InitMsg();
    Util::AddListener(btnClose, [] {
        SoundMgr::Instance().PlaySound("click");
        // Goes through the manager, which also hides the scene, restores the battle state and
        // closes the guide hand.
        MergeGameMgr::Instance().StartMergeGame(false);
    }, true);
    Util::AddListener(btnInfo, [] {
        SoundMgr::Instance().PlaySound("click");
        MergeGameInfoWindow::OpenWindow(AnimalType::Chicken, 10);
    }, true);
    Util::AddListener(btnNewFloor, [] {
        SoundMgr::Instance().PlaySound("click");
        if (CameraView* camera = Camera()) camera->CameraToLastLockFloor();
    }, true);
    Send::RegisterMsg(SendType::MGCoinChange, BroadcastCallBack::Of<&MergeGameWindow::OnCoinChange>(this));
    // A factory refresh and a floor unlock can both change which floor is next, so they share a
    // handler.
    Send::RegisterMsg(SendType::MGFactoryRefresh, BroadcastCallBack::Of<&MergeGameWindow::OnFloorChange>(this));
    Send::RegisterMsg(SendType::MGFloorUnlock, BroadcastCallBack::Of<&MergeGameWindow::OnFloorChange>(this));
    Send::RegisterMsg(SendType::MGFloorAnimalRefresh, BroadcastCallBack::Of<&MergeGameWindow::OnButtonsChange>(this));
    Send::RegisterMsg(SendType::MGAnimalLvChange, BroadcastCallBack::Of<&MergeGameWindow::OnButtonsChange>(this));
    Send::RegisterMsg(SendType::MGShowFlyCoin, BroadcastCallBack::Of<&MergeGameWindow::OnShowFlyCoin>(this));
    Send::RegisterMsg(SendType::MGShowGuide, BroadcastCallBack::Of<&MergeGameWindow::OnShowGuide>(this));
    Send::RegisterMsg(SendType::OnBannerShow, BroadcastCallBack::Of<&MergeGameWindow::OnBannerShow>(this));
}

void MergeGameWindow::ClearMsg() {
    if (timePanel) timePanel->ClearMsg();
    for (eng::Button* button : {btnClose, btnInfo, btnNewFloor}) Util::RemoveListener(button);
    // Each callback is rebuilt from the same method and object as in InitMsg so that it matches
    // its registration. A message added there needs its pair here.
    Send::UnregisterMsg(SendType::MGCoinChange, BroadcastCallBack::Of<&MergeGameWindow::OnCoinChange>(this));
    Send::UnregisterMsg(SendType::MGFactoryRefresh, BroadcastCallBack::Of<&MergeGameWindow::OnFloorChange>(this));
    Send::UnregisterMsg(SendType::MGFloorUnlock, BroadcastCallBack::Of<&MergeGameWindow::OnFloorChange>(this));
    Send::UnregisterMsg(SendType::MGFloorAnimalRefresh, BroadcastCallBack::Of<&MergeGameWindow::OnButtonsChange>(this));
    Send::UnregisterMsg(SendType::MGAnimalLvChange, BroadcastCallBack::Of<&MergeGameWindow::OnButtonsChange>(this));
    Send::UnregisterMsg(SendType::MGShowFlyCoin, BroadcastCallBack::Of<&MergeGameWindow::OnShowFlyCoin>(this));
    Send::UnregisterMsg(SendType::MGShowGuide, BroadcastCallBack::Of<&MergeGameWindow::OnShowGuide>(this));
    Send::UnregisterMsg(SendType::OnBannerShow, BroadcastCallBack::Of<&MergeGameWindow::OnBannerShow>(this));
}

void MergeGameWindow::Update() {
    if (!hasOpen) return;
    float dt = eng::Runtime::Current().clock().deltaTime();
    curTime += dt;
    if (curTime >= refreshTime) {
        curTime = 0;
        // Passing through GetLimitTime(true), this can also open the completion window once the
        // time has run out.
        RefreshLimitTime();
    }
    CameraView* camera = Camera();
    // The tip is redone only when the camera's closeness differs from the stored value, not on
    // every frame.
    if (camera && camera->ClosestLast() != cameraClosest) RefreshNewFloorTip();
    // The bonus timer stands still during a flight, so the 60 seconds count only time without a
    // bonus on screen.
    if (!flyReward || flyReward->inFly) return;
    curShowFlyTime += dt;
    if (curShowFlyTime < maxShowFlyTime) return;
    // Reset before the conditions are tested: if no ad is ready or there is no income, the next
    // try comes a full 60 seconds later.
    curShowFlyTime = 0;
    if (TavoAdMgr::Instance().IsRewardADReady() && MergeGameMgr::Instance().GetSecondIncome() > 0) flyReward->Show();
}

void MergeGameWindow::RefreshCoin() {
    if (txtCoin) txtCoin->SetText(AcNumMgr::ACNum(MergeGameMgr::Instance().Coin(), false, 3));
}

void MergeGameWindow::RefreshBtn() {
    for (auto& view : btnViewList) view->Refresh();
}

void MergeGameWindow::RefreshLimitTime() {
    // Asked for even without a text control, because the call also performs the completion check.
    std::string text = MergeGameMgr::Instance().GetLimitTime(true);
    if (txtTime) txtTime->SetText(text);
}

void MergeGameWindow::RefreshNewFloorTip() {
    CameraView* camera = Camera();
    // Stored for the comparison in Update. A missing camera counts as not close, so the shortcut
    // can still show.
    cameraClosest = camera && camera->ClosestLast();
    if (btnNewFloor) btnNewFloor->gameObject()->SetActive(CheckLastLockCanUnlock() && !cameraClosest);
}

bool MergeGameWindow::CheckLastLockCanUnlock() const {
    FactoryInfo* factory = MergeGameMgr::Instance().curFactoryInfo.get();
    FloorInfo* next = factory ? factory->GetLastFloor(false) : nullptr;
    // A start time above 0 means unlocking is already under way, so the shortcut is not offered
    // for that floor. No factory or no next floor also gives false.
    return next && next->CanUnlock() && next->StartUnlockTime() <= 0;
}

void MergeGameWindow::RefreshBottomPos() {
    // Raises the bottom bar by the banner's height: a base y of 20 with a banner of 50 gives 70,
    // and a height of 0 puts it back at 20.
    if (rectBottom) rectBottom->SetAnchoredPosition(bottomPos + glm::vec2(0.0f, TavoAdMgr::Instance().GetBannerHeight()));
}

void MergeGameWindow::OnCoinChange(const Payload&) {
    RefreshCoin();
    // Coins can change whether the next floor may be unlocked, so the shortcut is checked along
    // with the number.
    RefreshNewFloorTip();
}

void MergeGameWindow::OnFloorChange(const Payload&) { RefreshNewFloorTip(); }

void MergeGameWindow::OnButtonsChange(const Payload&) { RefreshBtn(); }

void MergeGameWindow::OnShowFlyCoin(const Payload& payload) {
    eng::Vec3 start(0.0f);
    int count = 0;
    // Slot 0 is the start point and slot 1 the number of coins; if either cannot be read, nothing
    // flies.
    if (!ReadPayload(payload, 0, start, "MGShowFlyCoin") || !ReadPayload(payload, 1, count, "MGShowFlyCoin")) return;
    if (!imgCoin || count <= 0) return;
    GainCoinCtrl::Instance().ShowFlyEffect(0, start, imgCoin->transform().position(), count, "coinMerge@2x");
}

void MergeGameWindow::OnShowGuide(const Payload& payload) {
    GuideType type = GuideType::Null;
    // Only the buy step is shown by this window; other guide steps end here.
    if (!ReadPayload(payload, 0, type, "MGShowGuide") || type != GuideType::BuyAnimal) return;
    if (btnViewList.empty() || !btnViewList[0]->go) return;
    // The tapping hand takes a world position, so the button's own position is used, raised by one
    // unit, with the hand turned -145 degrees about z.
    MergeGameGuideWindow::OpenWindowClick(btnViewList[0]->go->transform().position() + eng::Vec3(0, 1, 0),
                                          {0, 0, -145});
}

void MergeGameWindow::OnBannerShow(const Payload&) { RefreshBottomPos(); }

}  // namespace MergeGame
