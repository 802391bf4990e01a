#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/SystemLanguage.h"
#include "framework/core/Singleton.h"

// The player's switches (sound, music, vibration, each on unless stored off) and the
// current language, each stored under its key when it changes.
class SettingsMgr : public Singleton<SettingsMgr> {
public:
    const std::string SOUND_KEY = "OpenSound";
    const std::string MUSIC_KEY = "OpenMusic";
    const std::string VIBRATE_KEY = "OpenVibrate";
    static constexpr const char* CUR_LANGUAGE_KEY = "CurLanguage";

    // Reads the switches and applies the volumes, fills the language list and chooses the
    // language (the stored one, else the device's when offered, else English).
    void Init();
    void Clear() {}

    bool OpenSound() const { return m_openSound; }
    void SetOpenSound(bool on);
    bool OpenMusic() const { return m_openMusic; }
    void SetOpenMusic(bool on);
    bool OpenVibrate() const { return m_openVibrate; }
    void SetOpenVibrate(bool on);

    // A short vibration when the vibration switch is on.
    void Vibrate() const;
    void BtnVibrate() const { Vibrate(); }

    static eng::SystemLanguage CurLang() { return Instance().curLang; }
    // Stores the language and posts LangChange.
    static void SetCurLang(eng::SystemLanguage language);
    std::string GetLanguageDesc(eng::SystemLanguage language) const;
    // The language the player plays in: the stored choice, else the device's when offered, else
    // English. Known before Init, while the first start waits for the privacy agreement.
    eng::SystemLanguage PlayerLanguage() const;

    float musicValue = 0.5f;
    float soundValue = 1.0f;
    // The offered languages and their display names, in the picker's order.
    std::vector<std::pair<eng::SystemLanguage, std::string>> languageDic;
    // Where the device language comes from (tests set their own).
    std::function<eng::SystemLanguage()> deviceLanguage = eng::DeviceLanguage;

private:
    void ChooseLanguage();
    static bool Offers(eng::SystemLanguage language);

    bool m_openSound = true;
    bool m_openMusic = true;
    bool m_openVibrate = true;
    eng::SystemLanguage curLang = eng::SystemLanguage::English;
};
