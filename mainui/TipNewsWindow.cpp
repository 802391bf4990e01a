/*
 * Shows a news tip's title and text; OK and close both end in CloseWindow. OpenWindow refuses a
 * tip of another type or without a row, so Refresh can read refTipNews after checking the tip
 * pointer alone. OnPreClose drops that pointer.
 */
#include "mainui/TipNewsWindow.h"

#include "engine/core/Log.h"
#include "framework/refdata/RefTipNews.h"

void TipNewsWindow::OpenWindow(TipInfo* tip) {
    auto* news = dynamic_cast<TipNewsInfo*>(tip);
    if (!news || !news->refTipNews) {
        eng::Log::Error("tipNewsInfo cant be null");
        return;
    }
    TipNewsWindow* window = Instance();
    if (!window) return;
    // The inherited tipInfo and the typed pointer name the same tip, and both are set before the
    // window opens.
    window->tipInfo = news;
    window->tipNewsInfo = news;
    WindowMgr::Instance().OpenWindow("TipNewsWindow");
}

void TipNewsWindow::InitCtrl() {
    TipInfoWindow::InitCtrl();
    txtNewsTitle = Util::GetChildControl<eng::Text>(gameObject(), "Root/BG/txtTitle");
    txtNewsDesc = Util::GetChildControl<eng::Text>(gameObject(), "Root/BG/txtDesc");
}

void TipNewsWindow::Refresh() {
    if (!tipNewsInfo) return;
    Util::SetText(txtNewsTitle, tipNewsInfo->refTipNews->Title);
    Util::SetText(txtNewsDesc, tipNewsInfo->refTipNews->Desc);
}

void TipNewsWindow::OnOKClick() {
    TipInfoWindow::OnOKClick();
    CloseWindow();
}

void TipNewsWindow::OnCloseClick() {
    TipInfoWindow::OnCloseClick();
    CloseWindow();
}

void TipNewsWindow::OnPreClose() {
    TipInfoWindow::OnPreClose();
    tipNewsInfo = nullptr;
}
