/*
 * Presents a random gift that can be taken as it is or multiplied by watching a rewarded video.
 * OpenWindow copies the gift's type and amount into the window before opening it, and Refresh and
 * CollectReward work from those copies. OnPreOpen hides the plain OK button for a while and starts
 * a delayed routine to bring it back. Both ways of claiming end in CollectReward, which pays out
 * and closes; OnPreClose stops the routine and drops the gift.
 */
#include "mainui/TipGiftWindow.h"

#include <algorithm>

#include "economy/AcNumMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/CurrencyType.h"
#include "economy/UpgradeMgr.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "framework/bus/Send.h"
#include "framework/refdata/RefTipGift.h"
#include "framework/startup/CoDelegator.h"
#include "framework/util/ToolMgr.h"
#include "framework/views/ADIconProxy.h"
#include "platform/ads/TavoAdMgr.h"

namespace {
struct GiftPictures {
    const char* reward;
    const char* count;
};

// The first picture is the large reward image, the second the small icon beside the amounts. Cash
// takes the default pair, as would a type not listed here.
GiftPictures PicturesOf(TipGiftType type) {
    switch (type) {
        case TipGiftType::ResearchCoin: return {"coinResearchImg@2x", "coinResearch@2x"};
        case TipGiftType::Diamond: return {"diamond_14", "diamond_11"};
        default: return {"coin_34", "coin_02"};
    }
}

std::string PlainNumber(float value) {
    std::string text = std::to_string(value);
    // to_string writes six decimals, so 2.5 becomes "2.500000" and is trimmed to "2.5". For 10 the
    // trimming stops at the point, giving "10.", and the next step removes the point; the zero of
    // the 10 is not touched.
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}
}  // namespace

void TipGiftWindow::OpenWindow(TipInfo* tip) {
    // A null tip and a tip of another class both give null here, so one check covers them along
    // with a gift lacking its table row.
    auto* gift = dynamic_cast<TipGiftInfo*>(tip);
    if (!gift || !gift->refTipGift) {
        eng::Log::Error("tipGiftInfo cant be null");
        return;
    }
    TipGiftWindow* window = Instance();
    if (!window) return;
    window->tipInfo = gift;
    window->tipGiftInfo = gift;
    window->giftType = gift->refTipGift->TipGiftType;
    // The amount is fixed at this moment, so the figure displayed and the figure paid cannot drift
    // apart while the window is open.
    window->reward = gift->GetRewardCount();
    WindowMgr::Instance().OpenWindow("TipGiftWindow");
}

void TipGiftWindow::InitCtrl() {
    TipInfoWindow::InitCtrl();
    eng::GameObject* root = gameObject();
    imgRewardIcon = Util::GetChildControl<eng::Image>(root, "Root/BG/imgRewardIcon");
    imgCountIcon = Util::GetChildControl<eng::Image>(root, "Root/BG/txtCount/Image");
    imgCollectIcon = Util::GetChildControl<eng::Image>(root, "Root/BG/btnAD/txtCount/icon");
    txtDesc = Util::GetChildControl<eng::Text>(root, "Root/BG/txtDesc");
    txtRewardCount = Util::GetChildControl<eng::Text>(root, "Root/BG/txtCount");
    btnAD = Util::GetChildControl<eng::Button>(root, "Root/BG/btnAD");
    txtAdMul = Util::GetChildControl<eng::Text>(root, "Root/BG/btnAD/layout/txtMul");
    txtADReward = Util::GetChildControl<eng::Text>(root, "Root/BG/btnAD/txtCount");
    if (eng::GameObject* mark = root->Find("Root/BG/btnAD/layout/icon")) {
        mark->GetOrAddComponent<ADIconProxy>()->adType = ADType::TipGift;
    }
}

void TipGiftWindow::OnPreOpen() {
    TipInfoWindow::OnPreOpen();
    // Only the video button can be used at first; OK returns after okDelay.
    Util::SetActiveExpend(btnOK ? btnOK->gameObject() : nullptr, false);
    if (txtAdMul) txtAdMul->SetText("x" + PlainNumber(GetMul()));
    // The routine may outlive the window object, so it holds a Ref and checks it instead of using
    // this.
    eng::Ref<TipGiftWindow> self(this);
    coDelay = CoDelegator::StartRoutine(ToolMgr::CoDelayCallBack([self] {
        if (TipGiftWindow* window = self.get(); window && window->btnOK) window->btnOK->gameObject()->SetActive(true);
    }, okDelay));
}

void TipGiftWindow::Refresh() {
    if (!tipGiftInfo) return;
    Util::SetText(txtTitle, "RANDOM GIFT");
    Util::SetSprite(imgIcon, tipGiftInfo->GetIconStr(true, 0), "UI");
    GiftPictures pictures = PicturesOf(giftType);
    Util::SetSprite(imgRewardIcon, pictures.reward, "UI");
    Util::SetSprite(imgCountIcon, pictures.count, "UI");
    Util::SetSprite(imgCollectIcon, pictures.count, "UI");
    Util::SetText(txtDesc, tipGiftInfo->refTipGift->Desc);
    if (txtRewardCount) txtRewardCount->SetText(AcNumMgr::ACNum(reward, false, 3));
    // The same product that CollectReward pays after a video: a reward of 5 with a multiplier of 3
    // shows 15.
    if (txtADReward) txtADReward->SetText(AcNumMgr::ACNum(reward * GetMul(), false, 3));
}

void TipGiftWindow::InitMsg() {
    TipInfoWindow::InitMsg();
    Util::AddListener(btnAD, [this] { OnADClick(); }, true);
}

void TipGiftWindow::ClearMsg() {
    TipInfoWindow::ClearMsg();
    Util::RemoveListener(btnAD);
}

void TipGiftWindow::OnOKClick() {
    TipInfoWindow::OnOKClick();
    // A multiplier of 1 pays the plain amount that txtRewardCount displays.
    CollectReward(1);
}

void TipGiftWindow::OnADClick() {
    SoundMgr::Instance().PlaySound("click");
    eng::Ref<TipGiftWindow> self(this);
    TavoAdMgr::Instance().ShowRewardAD(ADType::TipGift, [self] {
        // The video finishes later, so the gift is paid only if the window still exists and is
        // open. Closing it in the meantime forfeits the reward.
        if (TipGiftWindow* window = self.get(); window && window->hasOpen) window->CollectReward(window->GetMul());
    });
}

void TipGiftWindow::CollectReward(float mul) {
    double amount = reward * mul;
    // Flying coins start from the video button for either way of claiming, or from the window's
    // own position if that button is missing.
    eng::Vec3 from = btnAD ? btnAD->transform().position() : transform().position();
    switch (giftType) {
        case TipGiftType::Cash:
            // The number of flying coins for cash is a fixed 10, independent of the amount; the
            // other two currencies pass the amount cut to a whole number. The balance receives the
            // uncut amount in each case.
            Send::SendMsg(SendType::ShowFlyCoin, {CurrencyType::Cash, from, 10});
            CurrencyMgr::Instance().AddCoin(amount);
            break;
        case TipGiftType::Diamond:
            Send::SendMsg(SendType::ShowFlyCoin, {CurrencyType::Diamond, from, static_cast<int>(amount)});
            CurrencyMgr::Instance().AddDiamond(amount);
            break;
        case TipGiftType::ResearchCoin:
            Send::SendMsg(SendType::ShowFlyCoin, {CurrencyType::ResearchCoin, from, static_cast<int>(amount)});
            UpgradeMgr::Instance().AddResearchCoin(amount);
            break;
        default: break;
    }
    // Reached for any gift type, so the window closes even when the switch pays nothing.
    CloseWindow();
}

void TipGiftWindow::OnCloseClick() {
    TipInfoWindow::OnCloseClick();
    // Closing this way pays nothing, because CollectReward is not called here.
    CloseWindow();
}

void TipGiftWindow::OnPreClose() {
    // Stopping the pending routine keeps a delay from this opening from revealing OK early in the
    // next one.
    if (coDelay) CoDelegator::StopRoutine(coDelay);
    coDelay = nullptr;
    TipInfoWindow::OnPreClose();
    // Cleared after the base hook has run; from here until the next OpenWindow, Refresh returns
    // without drawing.
    tipGiftInfo = nullptr;
}
