/*
 * Shows a short message, then closes itself and may lead the player to the shop. Each public tip
 * method stores its options and ends in Show, which sets the text and position before opening.
 * Update counts the visible time and starts DelayClose, which waits for the closing animation,
 * closes the window and does the follow-up. coDelay marks that closing stage, so the timer and
 * taps are ignored during it.
 */
#include "mainui/MsgTipWindow.h"

#include "engine/anim/Animator.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/startup/CoDelegator.h"
#include "framework/util/Util.h"
#include "mainui/ShopWindow.h"

void MsgTipWindow::InitCtrl() {
    eng::GameObject* root = gameObject();
    btnClose = Util::GetChildControl<eng::Button>(root, "btnClose");
    BG = Util::GetChildControl<eng::RectTransform>(root, "BG");
    txtTitle = Util::GetChildControl<eng::Text>(root, "BG/txtTitle");
    m_anim = Util::GetChildControl<eng::Animator>(root, "BG");
}

void MsgTipWindow::OnPreOpen() {
    // A Close trigger or closing routine left from the previous toast would end the new one early,
    // so both are cleared along with the timer.
    curTime = 0;
    if (m_anim) {
        m_anim->ResetTrigger("Close");
        m_anim->Rebind();
    }
    StopDelay();
}

void MsgTipWindow::OnOpen() {}

void MsgTipWindow::InitMsg() { Util::AddListener(btnClose, [this] { OnCloseClick(); }, true); }

void MsgTipWindow::ClearMsg() { Util::RemoveListener(btnClose); }

void MsgTipWindow::ShowTip(const std::string& key, const LangArgs& args) {
    lastWindowName.clear();
    showMask = true;
    offset = glm::vec2(0.0f);
    Show(key, args);
}

void MsgTipWindow::ShowTip(const std::string& key, bool withMask, float offsetY, const LangArgs& args) {
    offset = glm::vec2(0.0f, offsetY);
    showMask = withMask;
    Show(key, args);
}

void MsgTipWindow::ShowTipWithWindow(const std::string& windowName, const std::string& key, const LangArgs& args) {
    lastWindowName = windowName;
    showMask = true;
    offset = glm::vec2(0.0f);
    Show(key, args);
}

void MsgTipWindow::Show(const std::string& key, const LangArgs& args) {
    msgDesc = key;
    Util::SetText(txtTitle, key, args);
    // An open toast keeps the mask it opened with.
    if (!hasOpen) windowInfo().mask = showMask;
    if (BG) BG->SetAnchoredPosition(offset);
    WindowMgr::Instance().OpenWindow(windowName());
}

void MsgTipWindow::ShowLastWindow(bool show, bool reset) {
    if (!lastWindowName.empty()) {
        if (show) {
            WindowMgr::Instance().OpenWindow(lastWindowName);
        } else {
            WindowMgr::Instance().CloseWindow(lastWindowName);
        }
    }
    if (reset) lastWindowName.clear();
}

void MsgTipWindow::Update() {
    if (!hasOpen || coDelay) return;
    curTime += eng::Runtime::Current().clock().deltaTime();
    if (curTime < closeTime) return;
    curTime = 0;
    if (m_anim) m_anim->SetTrigger("Close");
    // Holding the handle keeps Update from starting a second close. With the two constants, a
    // toast left alone lasts about 1.5 + 0.5 = 2 seconds.
    coDelay = CoDelegator::StartRoutine(DelayClose(), "MsgTipWindow.DelayClose");
}

eng::Routine MsgTipWindow::DelayClose() {
    co_await eng::WaitSeconds{closeAnimTime};
    WindowMgr::Instance().CloseWindow(windowName());
    // The untranslated key decides the follow-up, so these strings must match what callers pass,
    // letter for letter.
    if (msgDesc == "Not much diamonds") {
        ShopWindow::OpenWindow(ShopPageType::IAP);
        // Closes the remembered window but keeps its name, so a later ShowLastWindow with show set
        // can open it again.
        ShowLastWindow(false, false);
    } else if (msgDesc == "Not much research coin") {
        ShopWindow::OpenWindow(ShopPageType::ResearchCoin);
        ShowLastWindow(false, false);
    }
    coDelay = nullptr;
}

void MsgTipWindow::StopDelay() {
    if (!coDelay) return;
    CoDelegator::StopRoutine(coDelay);
    coDelay = nullptr;
}

void MsgTipWindow::OnCloseClick() {
    // A tap just uses up the time left; the next Update then takes the normal closing path.
    if (!coDelay) curTime = closeTime;
}
