/*
 * Shows one guide hint and leads to its feature when the button is pressed. OpenWindow stores the
 * tip on the window instance before it asks WindowMgr to open it, because Refresh and OnOKClick
 * read their row from there. Both click handlers end in CloseWindow, and OnPreClose drops the
 * typed tip pointer.
 */
#include "mainui/TipGuideWindow.h"

#include "economy/UpgradeMgr.h"
#include "engine/core/Log.h"
#include "framework/refdata/RefTipGuide.h"
#include "live/shop/ShopWindow.h"
#include "live/spin/SpinMgr.h"
#include "mainui/MsgTipWindow.h"

void TipGuideWindow::OpenWindow(TipInfo* tip) {
    auto* guide = dynamic_cast<TipGuideInfo*>(tip);
    TipGuideWindow* window = Instance();
    if (!guide || !guide->refTipGuide) {
        eng::Log::Error("tipGuideInfo cant be null");
        return;
    }
    if (!window) return;
    window->tipInfo = guide;
    window->tipGuideInfo = guide;
    WindowMgr::Instance().OpenWindow("TipGuideWindow");
}

void TipGuideWindow::InitCtrl() {
    TipInfoWindow::InitCtrl();
    txtDesc = Util::GetChildControl<eng::Text>(gameObject(), "Root/BG/txtDesc");
}

void TipGuideWindow::Refresh() {
    if (!tipGuideInfo) return;
    const RefTipGuide& row = *tipGuideInfo->refTipGuide;
    Util::SetText(txtDesc, row.Desc);
    Util::SetSprite(imgIcon, tipGuideInfo->GetIconStr(false, 0), "UI");
    // These three types have a case in OnOKClick, so the two lists must stay in step; for other
    // types the button says OK and leads nowhere.
    bool go = row.TipGuideType == TipGuideType::Research || row.TipGuideType == TipGuideType::Shop ||
              row.TipGuideType == TipGuideType::Spin;
    Util::SetText(txtBtn, go ? "GO" : "OK");
}

void TipGuideWindow::OnOKClick() {
    TipInfoWindow::OnOKClick();
    // With no tip the type falls back to Mission, which has no case below, so no feature opens and
    // the window closes.
    TipGuideType type = tipGuideInfo ? tipGuideInfo->refTipGuide->TipGuideType : TipGuideType::Mission;
    switch (type) {
        case TipGuideType::Spin: SpinMgr::OpenSpinWindow(); break;
        case TipGuideType::Shop: ShopWindow::OpenWindow(ShopPageType::NoAds); break;
        case TipGuideType::Research:
            if (UpgradeMgr::IsNewFeatureEnable()) WindowMgr::Instance().OpenWindow("UpgradeTreeWindow");
            else if (MsgTipWindow* toast = MsgTipWindow::Instance()) toast->ShowTip("Under construction");
            break;
        default: break;
    }
    CloseWindow();
}

void TipGuideWindow::OnCloseClick() {
    TipInfoWindow::OnCloseClick();
    CloseWindow();
}

void TipGuideWindow::OnPreClose() {
    TipInfoWindow::OnPreClose();
    tipGuideInfo = nullptr;
}
