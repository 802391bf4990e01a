/*
 * Offers a booster for diamonds or for watching a video, and hands it over through the callback
 * given to OpenWindow(). That call stores the booster type and the callback and pauses the level
 * before the window opens, and OnPreOpen() fills the texts from the stored type. Both ways of
 * paying end in Granted(), while OnClose() lifts the pause.
 */
#include "match3/gui/Match3GameItemWindow.h"

#include "economy/CurrencyMgr.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/bus/Send.h"
#include "framework/sound/SoundMgr.h"
#include "framework/util/Util.h"
#include "framework/window/WindowMgr.h"
#include "engine/runtime/Runtime.h"
#include "platform/ads/GameTip.h"
#include "match3/flow/LevelManager.h"
#include "match3/gui/BoostCtrl.h"
#include "platform/ads/TavoAdMgr.h"

namespace {
// FreeMove has no case of its own and takes its icon from the default.
const char* IconOf(SSBoostType type) {
    switch (type) {
        case SSBoostType::ExtraMoves: return "boost_moves";
        case SSBoostType::ExtraTime: return "boost_time";
        case SSBoostType::Bomb: return "boost_bomb";
        case SSBoostType::ExplodeArea: return "boost_area";
        default: return "boost_free";
    }
}
}  // namespace

// The callback is only stored here and runs in Granted(). The type must be set before opening,
// because OnPreOpen() reads it.
void Match3GameItemWindow::OpenWindow(SSBoostType type, Action action) {
    Match3GameItemWindow* window = Instance();
    if (!window) return;
    window->curBoostType = type;
    window->action = std::move(action);
    if (LevelManager* lm = LevelManager::Instance()) lm->pauses.Pause(*lm, window);
    WindowMgr::Instance().OpenWindow<Match3GameItemWindow>();
}

bool Match3GameItemWindow::CanBuy() { return CurrencyMgr::Instance().m_diamond >= diamondCost; }

const char* Match3GameItemWindow::DescriptionKey(SSBoostType type) {
    switch (type) {
        case SSBoostType::ExtraMoves: return "Gives you the 5 extra moves";
        case SSBoostType::ExtraTime: return "Gives you the 30 extra seconds";
        case SSBoostType::Bomb: return "Destroy one item";
        case SSBoostType::FreeMove: return "Switch items";
        case SSBoostType::ExplodeArea: return "Destroy the items in an area";
        default: return nullptr;
    }
}

void Match3GameItemWindow::InitCtrl() {
    eng::GameObject* root = gameObject();
    btnClose = Util::GetChildControl<eng::Button>(root, "Root/BG/btnClose");
    imgIcon = Util::GetChildControl<eng::Image>(root, "Root/BG/icon");
    txtNum = Util::GetChildControl<eng::Text>(root, "Root/BG/txtNum");
    txtDesc = Util::GetChildControl<eng::Text>(root, "Root/BG/txtDesc");
    btnGet = Util::GetChildControl<eng::Button>(root, "Root/BG/btn/btnGet");
    imgUnactive = root->Find("Root/BG/btn/btnGet/unactive");
    txtCost = Util::GetChildControl<eng::Text>(root, "Root/BG/btn/btnGet/txtCount");
    btnAD = Util::GetChildControl<eng::Button>(root, "Root/BG/btn/btnAD");
}

void Match3GameItemWindow::OnPreOpen() {
    if (txtNum) Util::SetText(txtNum, "x{0}", {BoostCtrl::kPurchaseCount});
    if (const char* key = DescriptionKey(curBoostType); key && txtDesc) Util::SetText(txtDesc, key);
    if (imgIcon) Util::SetSprite(imgIcon, IconOf(curBoostType), "Match3", false);
    if (txtCost) txtCost->SetText(std::to_string(diamondCost));
    Refresh();
}

// Runs on opening and again on each DiamondChange message, so the dimmed look follows the balance
// while the window is open.
void Match3GameItemWindow::Refresh() { Util::SetActiveExpend(imgUnactive, !CanBuy()); }

void Match3GameItemWindow::InitMsg() {
    Send::RegisterMsg(SendType::DiamondChange, BroadcastCallBack::Of<&Match3GameItemWindow::OnDiamondChange>(this));
    Util::AddListener(btnClose, [this] { OnCloseClick(); }, false);
    Util::AddListener(btnGet, [this] { OnGetClick(); }, false);
    Util::AddListener(btnAD, [this] { OnAdClick(); }, false);
}

void Match3GameItemWindow::ClearMsg() {
    // The callback is built again from the same method and object as in InitMsg(), so that it
    // names the same registration.
    Send::UnregisterMsg(SendType::DiamondChange, BroadcastCallBack::Of<&Match3GameItemWindow::OnDiamondChange>(this));
    for (eng::Button* b : {btnClose, btnGet, btnAD}) Util::RemoveListener(b);
}

void Match3GameItemWindow::OnGetClick() {
    SoundMgr::Instance().PlaySound("click");
    // The dimmed picture is only a look, so the balance is checked again on the click: 19 diamonds
    // bring up the tip, while 20 are enough and leave 0.
    if (!CanBuy()) {
        if (auto* tip = eng::Runtime::Current().Get<GameTip>()) tip->ShowTip("Not much diamonds");
        return;
    }
    CurrencyMgr::Instance().AddDiamond(-diamondCost);
    Granted();
}

void Match3GameItemWindow::OnAdClick() {
    TavoAdMgr::Instance().ShowRewardAD(ADType::M3GItem, [this] { Granted(); });
}

void Match3GameItemWindow::Granted() {
    // Calling an empty std::function throws, hence the test. The window closes whether or not
    // there was a callback.
    if (action) action(curBoostType);
    CloseWindow();
}

void Match3GameItemWindow::OnCloseClick() {
    SoundMgr::Instance().PlaySound("click");
    CloseWindow();
}

// The pause is lifted here and not in OnCloseClick(), because Granted() closes the window without
// passing through that handler.
void Match3GameItemWindow::OnClose() {
    if (LevelManager* lm = LevelManager::Instance()) lm->pauses.Resume(*lm, this);
}
