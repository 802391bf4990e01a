#pragma once
#include "framework/window/TipInfoWindow.h"
#include "live/tip/TipNewsInfo.h"

// A news item from a news bubble: a title and a text.
class TipNewsWindow : public TipInfoWindow<TipNewsWindow> {
public:
    static void OpenWindow(TipInfo* tip);

    void InitCtrl() override;
    void OnPreClose() override;
    void OnCloseClick() override;
    void OnOKClick() override;
    void Refresh() override;

    TipNewsInfo* tipNewsInfo = nullptr;
    eng::Text* txtNewsTitle = nullptr;
    eng::Text* txtNewsDesc = nullptr;
};
