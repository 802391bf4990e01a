/*
 * Declares a window whose controls are filled by InitCtrl and stay null until then. InitMsg and
 * ClearMsg form a pair over the same buttons.
 */
#pragma once
#include "framework/window/BaseWindowWrapper.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

// Music, sound and vibration switches and the language picker.
class SettingWindow : public BaseWindowWrapper<SettingWindow> {
public:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    // Redraws the three switches and the language name from SettingsMgr; it changes no setting.
    void Refresh();
    void OnMusicClick();
    void OnSoundClick();
    void OnVibrationClick();
    void OnLanguageClick();

    eng::Button* btnClose = nullptr;
    eng::Button* btnMusic = nullptr;
    eng::Button* btnSound = nullptr;
    eng::Button* btnVibration = nullptr;
    eng::Button* btnLanguage = nullptr;
    eng::Text* txtLanguage = nullptr;
};
