/*
 * Shows a timed skin offer and unlocks the skin from the callback of a rewarded video. The static
 * OpenWindow stores the offer on the shared instance before the window manager is called, because
 * OnPreOpen and RefreshTime read it from there. While the window is open, Update calls RefreshTime
 * at intervals of maxRefreshTime, and that one method both redraws the countdown and ends the
 * offer.
 */
#include "mainui/ConveyorWindow.h"

#include <cstdio>

#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "economy/FactorySkinInfo.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/sound/SoundMgr.h"
#include "framework/util/Util.h"
#include "framework/window/WindowControls.h"
#include "platform/ads/TavoAdMgr.h"

namespace {

// Pads to two digits: 3 gives "conveyor_03" and 12 gives "conveyor_12". Even the longest int, 11
// characters with its sign, fits the buffer.
std::string ConveyorSprite(int id) {
    char name[24];
    std::snprintf(name, sizeof name, "conveyor_%02d", id);
    return name;
}

}  // namespace

void ConveyorWindow::OpenWindow(FactorySkinInfo* skinInfo, bool) {
    if (!skinInfo) return;
    ConveyorWindow* window = Instance();
    if (!window) return;
    window->skinInfo = skinInfo;
    WindowMgr::Instance().OpenWindow("ConveyorWindow");
}

void ConveyorWindow::OpenWindow(int skinID, bool showInterAD) {
    // An id for which GetSkinInfo returns null opens nothing, as the pointer overload stops on it.
    OpenWindow(FactoryMgr::Instance().GetSkinInfo(skinID), showInterAD);
}

void ConveyorWindow::InitCtrl() {
    WindowControls c(gameObject());
    btnClose = c.Get<eng::Button>("Root/BG/btnClose");
    imgCurIcon = c.Get<eng::Image>("Root/BG/BG/imgCurIcon");
    imgNextIcon = c.Get<eng::Image>("Root/BG/BG/imgNextIcon");
    btnReplace = c.Get<eng::Button>("Root/BG/btnReplace");
    txtTime = c.Get<eng::Text>("Root/BG/btnReplace/txtTime");
}

void ConveyorWindow::OnPreOpen() {
    FactoryInfo* factory = FactoryMgr::Instance().GetInfo(FactoryMgr::Instance().m_curFactoryID);
    Util::SetSprite(imgCurIcon, ConveyorSprite(factory ? factory->ConveyorSkinID() : 0), "UI");
    if (skinInfo) Util::SetSprite(imgNextIcon, ConveyorSprite(skinInfo->index), "UI");
    curRefreshTime = 0;
    RefreshTime();
}

void ConveyorWindow::RefreshTime() {
    long long left = FactoryMgr::Instance().GetSkinSaveTime().count();
    char text[16];
    // Minutes are not carried into hours: a count of 125 prints "02:05" and 3700 prints "61:40".
    // Zero or less prints "00:00".
    std::snprintf(text, sizeof text, "%02lld:%02lld", left > 0 ? left / 60 : 0, left > 0 ? left % 60 : 0);
    if (txtTime) txtTime->SetText(text);
    // An offer that ran out or is no longer the one on offer is not shown.
    bool offered = skinInfo && skinInfo->index == FactoryMgr::Instance().curSaveSkinID;
    // OnPreOpen also comes through here, so hasOpen limits the closing to a window already marked
    // open.
    if ((left <= 0 || !offered) && hasOpen) CloseWindow();
}

void ConveyorWindow::Update() {
    if (!hasOpen) return;
    curRefreshTime += eng::Runtime::Current().clock().deltaTime();
    if (curRefreshTime < maxRefreshTime) return;
    // The surplus over the interval is dropped without making the countdown drift, since the time
    // left is read from FactoryMgr and not counted here.
    curRefreshTime = 0;
    RefreshTime();
}

void ConveyorWindow::InitMsg() {
    Util::AddListener(btnClose, [this] {
        SoundMgr::Instance().PlaySound("click");
        CloseWindow();
    }, true);
    Util::AddListener(btnReplace, [this] { OnReplaceClick(); }, true);
}

void ConveyorWindow::ClearMsg() {
    Util::RemoveListener(btnClose);
    Util::RemoveListener(btnReplace);
}

void ConveyorWindow::OnReplaceClick() {
    SoundMgr::Instance().PlaySound("click");
    if (!skinInfo) return;
    eng::Ref<ConveyorWindow> self(this);
    // The callback outlives this call, so it holds a Ref and unlocks only if the window still
    // exists and is open.
    TavoAdMgr::Instance().ShowRewardAD(ADType::ConveyorSkin, [self] {
        ConveyorWindow* window = self.get();
        if (!window || !window->hasOpen) return;
        FactoryMgr::Instance().UnlockSkin(window->skinInfo);
        window->CloseWindow();
    });
}
