/*
 * Presents one bonus at a time and pays it out, at once if it is free and otherwise from a
 * rewarded video's callback. OpenWindow either queues a request or hands it to Fill, which stores
 * type, amount and ad placement and sets the texts and pictures; OnPreOpen then settles what
 * depends on isFree. The three take buttons lead through OnTakeClick to Grant, which pays into the
 * merge event or the factories.
 */
#include "mainui/FlyRewardWindow.h"

#include "economy/AcNumMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/FactoryMgr.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/bus/Send.h"
#include "framework/sound/SoundMgr.h"
#include "framework/startup/BattleMgr.h"
#include "framework/util/Util.h"
#include "framework/views/ADIconProxy.h"
#include "framework/window/WindowControls.h"
#include "minigames/merge/MergeGameMgr.h"
#include "platform/ads/TavoAdMgr.h"

namespace {

// Adds the proxy if the icon object does not carry one yet. A path that is not found gives null,
// which OnPreOpen skips.
ADIconProxy* AdMark(eng::GameObject* root, const char* path, ADType type) {
    eng::GameObject* mark = WindowControls::Find(root, path);
    if (!mark) return nullptr;
    auto* proxy = mark->GetOrAddComponent<ADIconProxy>();
    proxy->adType = type;
    return proxy;
}

// Whole minutes, with the remainder cut off: 150 seconds give "2".
std::string Minutes(double seconds) { return std::to_string(static_cast<long long>(seconds / 60)); }

}  // namespace

void FlyRewardWindow::OpenWindow(FlyRewardType type, double reward, bool isFree) {
    FlyRewardWindow* window = Instance();
    if (!window) return;
    // When Defer takes the request, Fill must not run, since it would overwrite the type and
    // amount of the offer on screen. The lambda copies the arguments because it runs after this
    // call has returned.
    if (window->pending.Defer(window->hasOpen, [=] { OpenWindow(type, reward, isFree); })) return;
    window->Fill(type, reward, isFree);
    WindowMgr::Instance().OpenWindow("FlyRewardWindow");
}

void FlyRewardWindow::InitCtrl() {
    WindowControls c(gameObject());
    txtTitle = c.Get<eng::Text>("Root/BG/ribbon/title");
    imgIcon = c.Get<eng::Image>("Root/BG/icon");
    txtReward = c.Get<eng::Text>("Root/BG/txtReward");
    txtDesc = c.Get<eng::Text>("Root/BG/txtDesc");
    btnClose = c.Get<eng::Button>("Root/BG/btnClose");
    btnCollect = c.Get<eng::Button>("Root/BG/btnCollect");
    btnBoost = c.Get<eng::Button>("Root/BG/btnBoost");
    txtBoostTime = c.Get<eng::Text>("Root/BG/btnBoost/layout/txtBoostTime");
    btnAutoCollect = c.Get<eng::Button>("Root/BG/btnAutoCollect");
    txtAutoCollectTime = c.Get<eng::Text>("Root/BG/btnAutoCollect/layout/txtAutoCollectTime");
    imgCollectAD = AdMark(gameObject(), "Root/BG/btnCollect/layout/icon", ADType::FlyCoin);
    imgBoostAD = AdMark(gameObject(), "Root/BG/btnBoost/layout/icon", ADType::FlyBoost);
    imgAutoAD = AdMark(gameObject(), "Root/BG/btnAutoCollect/layout/icon", ADType::FlyAutoCollect);
}

void FlyRewardWindow::Fill(FlyRewardType type, double amount, bool free) {
    curRewardType = type;
    isFree = free;
    bool coin = type == FlyRewardType::Coin;
    WindowControls::Show(txtReward, coin);
    WindowControls::Show(txtDesc, !coin);
    // Affects only the coin picture here; Grant reads the state for itself.
    bool merge = BattleMgr::Instance().state == BattleState::MergeGame;
    // The duration shown is the one granted: the standard period when none is given.
    switch (type) {
        case FlyRewardType::Coin:
            Util::SetText(txtTitle, "Free Cash");
            if (txtReward) txtReward->SetText(AcNumMgr::ACNum(amount, false, 3));
            Util::SetSprite(imgIcon, merge ? "coinMerge_02" : "coin_34", "UI");
            adType = ADType::FlyCoin;
            break;
        case FlyRewardType::AutoCollect:
            // Only the two timed bonuses replace a zero; a cash amount of 0 stays 0.
            if (amount == 0) amount = FactoryMgr::maxCollectTime;
            Util::SetText(txtTitle, "Auto Collect");
            Util::SetText(txtDesc, "AUTO COLLECT IN ALL FACTORIES FOR {0} MIN!", {Minutes(amount)});
            if (txtAutoCollectTime) txtAutoCollectTime->SetText(Minutes(amount) + "m");
            Util::SetSprite(imgIcon, "Bonus_5B", "UI");
            adType = ADType::FlyAutoCollect;
            break;
        default:
            if (amount == 0) amount = FactoryMgr::maxBoostTime;
            Util::SetText(txtTitle, "Boost");
            Util::SetText(txtDesc, "SPEED UP YOUR PRODUCTION FOR {0} MIN!", {Minutes(amount)});
            if (txtBoostTime) txtBoostTime->SetText(Minutes(amount) + "m");
            Util::SetSprite(imgIcon, "energy", "UI");
            adType = ADType::FlyBoost;
            break;
    }
    // Stored after the switch so that the default is included: an auto-collect offer opened with 0
    // is granted maxCollectTime.
    reward = amount;
    WindowControls::Show(btnCollect, coin);
    WindowControls::Show(btnBoost, type == FlyRewardType::Boost);
    WindowControls::Show(btnAutoCollect, type == FlyRewardType::AutoCollect);
}

void FlyRewardWindow::OnPreOpen() {
    for (ADIconProxy* mark : {imgCollectAD, imgBoostAD, imgAutoAD}) {
        if (!mark) continue;
        // All three marks are set although one take button shows at a time, because the same
        // window serves the next offer with another type.
        mark->gameObject()->SetActive(!isFree);
        if (!isFree) mark->Check();
    }
    // A free offer has nothing to decline, so its take button is the one way out shown.
    WindowControls::Show(btnClose, !isFree);
}

void FlyRewardWindow::OnOpen() { TavoAdMgr::Instance().TrackEvent("ad_" + ToString(adType) + "_BtnDisplay"); }

// A waiting offer goes through OpenWindow again, where Fill replaces the values of the one just
// closed.
void FlyRewardWindow::OnClose() { pending.RunNext(); }

void FlyRewardWindow::InitMsg() {
    Util::AddListener(btnClose, [this] {
        SoundMgr::Instance().PlaySound("click");
        CloseWindow();
    }, true);
    // The handler need not know which button was tapped, since curRewardType already names the
    // bonus.
    for (eng::Button* take : {btnCollect, btnBoost, btnAutoCollect}) Util::AddListener(take, [this] { OnTakeClick(); }, true);
}

void FlyRewardWindow::ClearMsg() {
    for (eng::Button* button : {btnClose, btnCollect, btnBoost, btnAutoCollect}) Util::RemoveListener(button);
}

void FlyRewardWindow::OnTakeClick() {
    if (isFree) return Grant();
    // The callback may come after the window has closed or gone, so it holds a Ref and grants only
    // if the window is still there and open.
    eng::Ref<FlyRewardWindow> self(this);
    TavoAdMgr::Instance().ShowRewardAD(adType, [self] {
        if (FlyRewardWindow* window = self.get(); window && window->hasOpen) window->Grant();
    });
}

void FlyRewardWindow::Grant() {
    SoundMgr::Instance().PlaySound("up");
    // The state at payout decides who is paid, even if it has changed since Fill chose the
    // picture.
    if (BattleMgr::Instance().state == BattleState::MergeGame) {
        GrantInMergeEvent();
    } else {
        GrantInFactories();
    }
    // Closing comes last, because a waiting offer started from OnClose overwrites curRewardType
    // and reward, which the grant still reads.
    CloseWindow();
}

// The event's coin and its boost; auto-collect has no meaning there.
void FlyRewardWindow::GrantInMergeEvent() {
    MergeGameMgr& merge = MergeGameMgr::Instance();
    if (curRewardType == FlyRewardType::Coin) merge.SetCoin(merge.Coin() + reward);
    // OpenBoost is given no period, so reward plays no part in a boost here.
    if (curRewardType == FlyRewardType::Boost) merge.OpenBoost();
}

void FlyRewardWindow::GrantInFactories() {
    switch (curRewardType) {
        case FlyRewardType::Coin: CurrencyMgr::Instance().AddCoin(reward); break;
        // For both timed bonuses reward is a period in seconds, the unit Minutes converts from for
        // the text.
        case FlyRewardType::AutoCollect: Send::SendMsg(SendType::OpenAutoCollect, {reward}); break;
        case FlyRewardType::Boost: Send::SendMsg(SendType::OpenBoost, {reward}); break;
        default: break;
    }
}
