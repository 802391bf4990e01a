/*
 * Offers to turn a product into gold coins and reports the player's answer through a callback.
 * GoldMachineGuide separates two modes: until it is set the offer is free and shows no close
 * button, and afterwards accepting takes a rewarded video. Both answers end in Finish, and a
 * request made while the window is open waits in pending until OnClose.
 */
#include "mainui/GoldMachineWindow.h"

#include <algorithm>
#include <cctype>

#include "economy/FactoryMgr.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/refdata/RefLanguage.h"
#include "framework/sound/SoundMgr.h"
#include "framework/util/ToolMgr.h"
#include "framework/util/Util.h"
#include "framework/views/ADIconProxy.h"
#include "framework/window/WindowControls.h"
#include "platform/ads/TavoAdMgr.h"

namespace {

std::string ProductWord(ProductViewType type) {
    // Any product other than milk or wool is called an egg.
    const char* key = type == ProductViewType::Milk ? "milk" : type == ProductViewType::Wool ? "wool" : "egg";
    std::string word = RefLanguage::GetValue(key);
    // toupper is undefined for negative values other than EOF, hence the unsigned char. It works
    // byte by byte, so in the C locale only a to z change and multi-byte letters stay as they are.
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::toupper(c); });
    return word;
}

}  // namespace

void GoldMachineWindow::OpenWindow(ProductViewType type, std::function<void(bool)> action) {
    GoldMachineWindow* window = Instance();
    if (!window) return;
    // The queued request holds its own copy of action, so the original is still whole for the move
    // below when Defer returns false. The text is set only after this check, which keeps the offer
    // on screen unchanged.
    if (window->pending.Defer(window->hasOpen, [type, action] { OpenWindow(type, action); })) return;
    Util::SetText(window->txtDesc, "CONVERT {0} INTO GOLD COINS! GET EXTRA INCOME.", {ProductWord(type)});
    window->action = std::move(action);
    WindowMgr::Instance().OpenWindow("GoldMachineWindow");
}

void GoldMachineWindow::InitCtrl() {
    WindowControls c(gameObject());
    txtDesc = c.Get<eng::Text>("Root/BG/txtDesc");
    btnClose = c.Get<eng::Button>("Root/BG/btnClose");
    btnAD = c.Get<eng::Button>("Root/BG/btnAD");
    imgAD = c.Get<eng::Image>("Root/BG/btnAD/layout/icon");
    txtTime = c.Get<eng::Text>("Root/BG/btnAD/txtTime");
    if (imgAD) {
        adIconProxy = imgAD->gameObject()->GetOrAddComponent<ADIconProxy>();
        adIconProxy->adType = ADType::GoldMachine;
    }
}

void GoldMachineWindow::OnPreOpen() {
    // False until the first free use, which hides both the close button and the ad icon.
    bool guided = FactoryMgr::Instance().GoldMachineGuide();
    WindowControls::Show(btnClose, guided);
    WindowControls::Show(imgAD, guided);
    if (guided && adIconProxy) adIconProxy->Check();
    if (txtTime) txtTime->SetText(ToolMgr::GetTimeDesc(FactoryMgr::maxGoldMachineTime, true));
}

void GoldMachineWindow::OnClose() { pending.RunNext(); }

void GoldMachineWindow::InitMsg() {
    Util::AddListener(btnClose, [this] { OnCloseClick(); }, true);
    Util::AddListener(btnAD, [this] { OnADClick(); }, true);
}

void GoldMachineWindow::ClearMsg() {
    Util::RemoveListener(btnClose);
    Util::RemoveListener(btnAD);
}

void GoldMachineWindow::OnCloseClick() {
    SoundMgr::Instance().PlaySound("click");
    // Declining also runs the continuation, so the caller gets an answer either way.
    Finish(false);
}

void GoldMachineWindow::OnADClick() {
    SoundMgr::Instance().PlaySound("click");
    if (!FactoryMgr::Instance().GoldMachineGuide()) {
        // The flag is set before Finish, because closing can open a waiting offer whose OnPreOpen
        // reads it.
        FactoryMgr::Instance().SetGoldMachineGuide(true);
        SoundMgr::Instance().PlaySound("up");
        return Finish(true);
    }
    // The tap alone decides nothing in this mode: true is reported from the video's callback,
    // provided the window still exists and is open.
    eng::Ref<GoldMachineWindow> self(this);
    TavoAdMgr::Instance().ShowRewardAD(ADType::GoldMachine, [self] {
        GoldMachineWindow* window = self.get();
        if (!window || !window->hasOpen) return;
        SoundMgr::Instance().PlaySound("up");
        window->Finish(true);
    });
}

// The continuation runs once, before the window closes (and before a waiting offer opens).
void GoldMachineWindow::Finish(bool use) {
    std::function<void(bool)> done = std::move(action);
    // Cleared before CloseWindow, since a waiting offer stores its own continuation in this same
    // member and would lose it to a later reset.
    action = nullptr;
    if (done) done(use);
    CloseWindow();
}
