#pragma once
#include "framework/window/TipInfoWindow.h"
#include "live/tip/TipGuideInfo.h"

// A hint from a guide bubble, with a button that leads to its feature.
class TipGuideWindow : public TipInfoWindow<TipGuideWindow> {
public:
    static void OpenWindow(TipInfo* tip);

    void InitCtrl() override;
    void OnPreClose() override;
    void OnCloseClick() override;
    void OnOKClick() override;
    void Refresh() override;

    TipGuideInfo* tipGuideInfo = nullptr;
    eng::Text* txtDesc = nullptr;
};
