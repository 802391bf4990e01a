/*
 * Shows the stored settings as toggle pictures and flips them on click. The window keeps no copy
 * of its own: each toggle handler writes the inverted value to SettingsMgr and calls Refresh,
 * which reads everything back from there. OnPreOpen does the same read, so changes made elsewhere
 * appear on the next opening.
 */
#include "mainui/SettingWindow.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/sound/SettingsMgr.h"
#include "framework/sound/SoundMgr.h"
#include "framework/util/Util.h"
#include "framework/window/WindowControls.h"

namespace {

// Swaps the sprite on the button's own Image; a button that was not found is skipped.
void ShowSwitch(eng::Button* button, bool on) {
    if (!button) return;
    Util::SetSprite(button->gameObject()->GetComponent<eng::Image>(), on ? "toggle_on" : "toggle_off", "UI");
}

}  // namespace

void SettingWindow::InitCtrl() {
    WindowControls c(gameObject());
    btnClose = c.Get<eng::Button>("Root/BG/btnClose");
    btnMusic = c.Get<eng::Button>("Root/BG/music/toggle");
    btnSound = c.Get<eng::Button>("Root/BG/sound/toggle");
    btnVibration = c.Get<eng::Button>("Root/BG/vibration/toggle");
    btnLanguage = c.Get<eng::Button>("Root/BG/language/btnLanguage");
    txtLanguage = c.Get<eng::Text>("Root/BG/language/btnLanguage/txtLanguage");
}

void SettingWindow::OnPreOpen() { Refresh(); }

void SettingWindow::Refresh() {
    const SettingsMgr& settings = SettingsMgr::Instance();
    ShowSwitch(btnMusic, settings.OpenMusic());
    ShowSwitch(btnSound, settings.OpenSound());
    ShowSwitch(btnVibration, settings.OpenVibrate());
    if (txtLanguage) txtLanguage->SetText(SettingsMgr::Instance().GetLanguageDesc(SettingsMgr::CurLang()));
}

void SettingWindow::InitMsg() {
    Util::AddListener(btnClose, [this] {
        SoundMgr::Instance().PlaySound("click");
        CloseWindow();
    }, true);
    Util::AddListener(btnMusic, [this] { OnMusicClick(); }, true);
    Util::AddListener(btnSound, [this] { OnSoundClick(); }, true);
    Util::AddListener(btnVibration, [this] { OnVibrationClick(); }, true);
    Util::AddListener(btnLanguage, [this] { OnLanguageClick(); }, true);
}

void SettingWindow::ClearMsg() {
    // Must list the same five buttons as InitMsg, so a button added there needs an entry here too.
    for (eng::Button* button : {btnClose, btnMusic, btnSound, btnVibration, btnLanguage}) Util::RemoveListener(button);
}

void SettingWindow::OnMusicClick() {
    // The click is requested before the music setting changes; OnSoundClick uses the opposite
    // order.
    SoundMgr::Instance().PlaySound("click");
    SettingsMgr::Instance().SetOpenMusic(!SettingsMgr::Instance().OpenMusic());
    Refresh();
}

void SettingWindow::OnSoundClick() {
    // The setting flips before the click is requested, so the click is played under the new sound
    // setting and not the old one.
    SettingsMgr::Instance().SetOpenSound(!SettingsMgr::Instance().OpenSound());
    SoundMgr::Instance().PlaySound("click");
    Refresh();
}

void SettingWindow::OnVibrationClick() {
    SoundMgr::Instance().PlaySound("click");
    SettingsMgr::Instance().SetOpenVibrate(!SettingsMgr::Instance().OpenVibrate());
    Refresh();
}

void SettingWindow::OnLanguageClick() {
    SoundMgr::Instance().PlaySound("click");
    // This window closes before the language window opens, so the two are not stacked; the
    // language label is read again at the next OnPreOpen.
    CloseWindow();
    WindowMgr::Instance().OpenWindow("LanguageWindow");
}
