/*
 * Runs the top bar: balances, the close button, the farm switch and coin flights. Other code
 * reaches it mostly through messages, which InitMsg registers and ClearMsg removes. ShowTopClose
 * and HideTopClose keep a stack of window names, and the close button works through it from the
 * newest name before it leaves the farm. A farm switch goes from ShowFarm, at once or through the
 * curtain routine, to a ShowFarm broadcast; this window hears its own broadcast and updates isFarm
 * there.
 */
#include "mainui/TopDataWindow.h"

#include <algorithm>

#include "economy/AcNumMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/CurrencyType.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "farm/FarmMgr.h"
#include "framework/fx/GainCoinCtrl.h"
#include "framework/sound/SoundMgr.h"
#include "framework/startup/BattleMgr.h"
#include "framework/startup/CoDelegator.h"
#include "framework/util/Util.h"
#include "live/tip/TipMgr.h"
#include "mainui/MainWindow.h"
#include "minigames/goldegg/GoldEggFactoryMgr.h"
#include "mainui/MsgTipWindow.h"
#include "framework/bus/PayloadRead.h"
#include "mainui/ShopWindow.h"
#include "minigames/eggshot/EggShotMgr.h"

namespace {
constexpr const char* kCurtainClip = "FarmMaskUI_appear";
}

void TopDataWindow::InitCtrl() {
    eng::GameObject* root = gameObject();
    txtCurrency = Util::GetChildControl<eng::Text>(root, "Root/up/Cash/txtCurrency");
    txtDiamond = Util::GetChildControl<eng::Text>(root, "Root/up/Diamond/txtDiamond");
    imgCoin = Util::GetChildControl<eng::Image>(root, "Root/up/Cash/imgCoin");
    imgDiamond = Util::GetChildControl<eng::Image>(root, "Root/up/Diamond/imgDiamond");
    btnAddMoney = Util::GetChildControl<eng::Button>(root, "Root/up/Cash/btnAddMoney");
    btnAddDiamond = Util::GetChildControl<eng::Button>(root, "Root/up/Diamond/btnAddDiamond");
    btnSetting = Util::GetChildControl<eng::Button>(root, "Root/up/btnSetting");
    btnClose = Util::GetChildControl<eng::Button>(root, "Root/up/btnClose");
    animFarmMask = Util::GetChildControl<eng::Animator>(root, "Root/up/FarmMask");
    imgClickMask = Util::GetChildControl<eng::Image>(root, "imgClickMask");
    // The clip's real length replaces the default from the header. Without an animator it is 0, so
    // the curtain routine has no clip time to wait for.
    animMaskTime = animFarmMask ? animFarmMask->GetClipLength(kCurtainClip) : 0;
    if (imgClickMask) imgClickMask->gameObject()->SetActive(false);
    ShowCloseBtn(false);
}

void TopDataWindow::OnPreOpen() { RefreshCurrency(); }

// Each listener and message added here has its counterpart in ClearMsg. The message callbacks
// carry this window's pointer, so a new one needs a line in both methods.
void TopDataWindow::InitMsg() {
    Util::AddListener(btnAddMoney, [this] { OnAddMoneyClick(); }, true);
    Util::AddListener(btnAddDiamond, [this] { OnAddDiamondClick(); }, true);
    Util::AddListener(btnSetting, [this] { OnSettingClick(); }, true);
    Util::AddListener(btnClose, [this] { OnCloseClick(); }, true);
    Send::RegisterMsg(SendType::GoldChange, BroadcastCallBack::Of<&TopDataWindow::OnCurrencyChange>(this));
    Send::RegisterMsg(SendType::DiamondChange, BroadcastCallBack::Of<&TopDataWindow::OnCurrencyChange>(this));
    Send::RegisterMsg(SendType::ShowTopClose, BroadcastCallBack::Of<&TopDataWindow::OnShowTopClose>(this));
    Send::RegisterMsg(SendType::HideTopClose, BroadcastCallBack::Of<&TopDataWindow::OnHideTopClose>(this));
    Send::RegisterMsg(SendType::ShowFlyCoin, BroadcastCallBack::Of<&TopDataWindow::OnShowFlyCoin>(this));
    Send::RegisterMsg(SendType::ShowFarm, BroadcastCallBack::Of<&TopDataWindow::OnShowFarm>(this));
}

void TopDataWindow::ClearMsg() {
    Util::RemoveListener(btnAddMoney);
    Util::RemoveListener(btnAddDiamond);
    Util::RemoveListener(btnSetting);
    Util::RemoveListener(btnClose);
    Send::UnregisterMsg(SendType::GoldChange, BroadcastCallBack::Of<&TopDataWindow::OnCurrencyChange>(this));
    Send::UnregisterMsg(SendType::DiamondChange, BroadcastCallBack::Of<&TopDataWindow::OnCurrencyChange>(this));
    Send::UnregisterMsg(SendType::ShowTopClose, BroadcastCallBack::Of<&TopDataWindow::OnShowTopClose>(this));
    Send::UnregisterMsg(SendType::HideTopClose, BroadcastCallBack::Of<&TopDataWindow::OnHideTopClose>(this));
    Send::UnregisterMsg(SendType::ShowFlyCoin, BroadcastCallBack::Of<&TopDataWindow::OnShowFlyCoin>(this));
    Send::UnregisterMsg(SendType::ShowFarm, BroadcastCallBack::Of<&TopDataWindow::OnShowFarm>(this));
}

void TopDataWindow::RefreshCurrency() {
    const CurrencyMgr& wallet = CurrencyMgr::Instance();
    if (txtCurrency) txtCurrency->SetText(AcNumMgr::ACNum(wallet.m_gold, false, 3));
    if (txtDiamond) txtDiamond->SetText(AcNumMgr::ACNum(wallet.m_diamond, false, 3));
}

// Settings and close swap places: showing one hides the other.
void TopDataWindow::ShowCloseBtn(bool show) {
    if (btnClose) btnClose->gameObject()->SetActive(show);
    if (btnSetting) btnSetting->gameObject()->SetActive(!show);
}

// True from the start of a curtain switch until the curtain has had time to open again; a switch
// without the curtain does not raise the mask.
bool TopDataWindow::IsMaskActive() const { return imgClickMask && imgClickMask->gameObject()->activeSelf(); }

void TopDataWindow::OnAddMoneyClick() {
    SoundMgr::Instance().PlaySound("click");
    ShopWindow::OpenWindow(ShopPageType::TimeWarp);
}

void TopDataWindow::OnAddDiamondClick() {
    SoundMgr::Instance().PlaySound("click");
    ShopWindow::OpenWindow(ShopPageType::IAP);
}

void TopDataWindow::OnSettingClick() {
    SoundMgr::Instance().PlaySound("click");
    WindowMgr::Instance().OpenWindow("SettingWindow");
}

void TopDataWindow::OnCloseClick() {
    SoundMgr::Instance().PlaySound("click");
    // One press undoes one step. The last name in the list goes first, and the farm is left only
    // when no names remain. With neither, the press just plays the sound.
    if (!closeWindowNameList.empty()) {
        std::string name = closeWindowNameList.back();
        WindowMgr::Instance().CloseWindow(name);
        closeWindowNameList.pop_back();
        // The close button stays while the farm is on show or names remain; otherwise the settings
        // button returns.
        ShowCloseBtn(isFarm || !closeWindowNameList.empty());
        if (MsgTipWindow* tip = MsgTipWindow::Instance()) tip->ShowLastWindow(true, true);
    } else if (isFarm) {
        CloseFarm(false, true);
    }
}

void TopDataWindow::OnCurrencyChange(const Payload&) { RefreshCurrency(); }

void TopDataWindow::OnShowTopClose(const Payload& payload) {
    std::string name;
    if (!ReadPayload(payload, 0, name, "ShowTopClose") || name.empty()) return;
    // A name already listed keeps its place. With A and B listed, a second A leaves the order as
    // it is, so B is still the next to close.
    if (std::find(closeWindowNameList.begin(), closeWindowNameList.end(), name) != closeWindowNameList.end()) return;
    closeWindowNameList.push_back(name);
    ShowCloseBtn(true);
}

void TopDataWindow::OnHideTopClose(const Payload& payload) {
    std::string name;
    bool closeRest = false;
    if (!ReadPayload(payload, 0, name, "HideTopClose")) return;
    // The result of this read is not checked, unlike the name's, so a message that carries a name
    // alone is still handled.
    ReadPayload(payload, 1, closeRest, "HideTopClose");
    auto it = std::find(closeWindowNameList.begin(), closeWindowNameList.end(), name);
    // A name that is not listed ends the call here, so closeRest has no effect for it.
    if (it == closeWindowNameList.end()) return;
    closeWindowNameList.erase(it);
    if (closeRest) {
        // The names are moved to a local list and the member is emptied before any window closes.
        // If a closing window sends HideTopClose for itself, its name is no longer found and the
        // handler returns, leaving this loop undisturbed.
        auto rest = std::move(closeWindowNameList);
        closeWindowNameList.clear();
        for (const auto& other : rest) WindowMgr::Instance().CloseWindow(other);
    }
    ShowCloseBtn(false);
}

void TopDataWindow::OnShowFlyCoin(const Payload& payload) {
    CurrencyType type = CurrencyType::Cash;
    eng::Vec3 start(0.0f);
    int count = 0;
    // The payload must hold the currency type, the start position and the count, in that order; if
    // one cannot be read, there is no flight.
    if (!ReadPayload(payload, 0, type, "ShowFlyCoin") || !ReadPayload(payload, 1, start, "ShowFlyCoin") ||
        !ReadPayload(payload, 2, count, "ShowFlyCoin"))
        return;
    if (count <= 0) return;
    // The target stays at the origin if the image or button to fly to is missing, and the flight
    // is still started.
    eng::Vec3 target(0.0f);
    std::string icon = "coin_02";
    switch (type) {
        case CurrencyType::Cash:
            if (imgCoin) target = imgCoin->transform().position();
            break;
        case CurrencyType::Diamond:
            icon = "diamond_11";
            if (imgDiamond) target = imgDiamond->transform().position();
            break;
        case CurrencyType::ResearchCoin: {
            icon = "coinResearch@2x";
            // This bar has no research coin icon, so these coins fly to the main window's upgrade
            // button.
            MainWindow* main = MainWindow::Instance();
            if (main && main->btnUpgrade) target = main->btnUpgrade->transform().position();
            break;
        }
    }
    GainCoinCtrl::Instance().ShowFlyEffect(0, start, target, count, icon);
}

void TopDataWindow::OnShowFarm(const Payload& payload) {
    bool show = false;
    if (!ReadPayload(payload, 0, show, "ShowFarm")) return;
    // ShowFarm does not set isFarm itself. With the curtain, the flag therefore changes one clip
    // length after the call, when the broadcast arrives.
    isFarm = show;
    ShowCloseBtn(show);
}

void TopDataWindow::ShowFarm(bool show, bool maskAnim) {
    if (!maskAnim) {
        Send::SendMsg(SendType::ShowFarm, {show});
        CheckWindow(show);
        return;
    }
    if (animFarmMask) animFarmMask->SetTrigger("Close");
    // The mask goes up before the routine starts, so IsMaskActive is already true during the first
    // wait.
    if (imgClickMask) imgClickMask->gameObject()->SetActive(true);
    coDelayShowFarm = CoDelegator::StartRoutine(DelayShowFarm(show), "TopDataWindow.DelayShowFarm");
}

// The switch sits between two waits of one clip length, so the curtain has time to close before
// the scene changes. With a 1.5 second clip, the farm changes after 1.5 seconds and the mask goes
// away after 3.
eng::Routine TopDataWindow::DelayShowFarm(bool show) {
    co_await eng::WaitSeconds{animMaskTime};
    Send::SendMsg(SendType::ShowFarm, {show});
    CheckWindow(show);
    if (animFarmMask) animFarmMask->SetTrigger("Open");
    co_await eng::WaitSeconds{animMaskTime};
    if (imgClickMask) imgClickMask->gameObject()->SetActive(false);
}

// Leaves a running minigame first. Without closeAll the call stops there and the farm stays, so a
// second press of the close button is needed to leave it; with closeAll both are left in one call.
void TopDataWindow::CloseFarm(bool closeAll, bool maskAnim) {
    // The state is read once, before StartGame(false), so at most one of the two minigame branches
    // runs even if that call changes it.
    BattleState state = BattleMgr::Instance().state;
    if (state == BattleState::EggShot) {
        EggShotMgr::Instance().StartGame(false);
        if (!closeAll) return;
    }
    if (state == BattleState::GoldEggFactory) {
        GoldEggFactoryMgr::Instance().StartGame(false);
        if (!closeAll) return;
    }
    ShowFarm(false, maskAnim);
    // Tips are allowed again at once, without waiting for the curtain.
    TipMgr::Instance().SetCanShowTip(true);
}

// Leaves both minigame and farm without the curtain, so the ShowFarm broadcast is sent before this
// returns. Outside the farm it does nothing.
void TopDataWindow::CheckClose() {
    if (isFarm) CloseFarm(true, false);
}

// The farm window belongs to the new farm mode; the old mode never touches it.
void TopDataWindow::CheckWindow(bool show) {
    if (!FarmMgr::IsNewFarmJsonEnable()) return;
    if (show) {
        WindowMgr::Instance().OpenWindow("FarmWindow");
    } else {
        WindowMgr::Instance().CloseWindow("FarmWindow");
    }
}
