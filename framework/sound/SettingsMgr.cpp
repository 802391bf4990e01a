/*
 * Keeps the player's sound, music and vibration switches and the language, and carries each change
 * to where it takes effect. Init loads the switches, pushes the volumes to SoundMgr, fills the
 * language list and then settles the language. Each setter updates the field and LocalSave, and
 * the audio setters also pass the new state to SoundMgr. A language change is announced through
 * Send, which also happens during Init.
 */
#include "framework/sound/SettingsMgr.h"

#include "framework/bus/Send.h"
#include "framework/core/PlatformHooks.h"
#include "framework/save/LocalSave.h"
#include "framework/sound/SoundMgr.h"

using eng::SystemLanguage;

namespace {

// The languages the game offers, with their display names, in the picker's order.
const std::vector<std::pair<SystemLanguage, std::string>>& Languages() {
    static const std::vector<std::pair<SystemLanguage, std::string>> languages = {
        {SystemLanguage::English, "English"},
        {SystemLanguage::ChineseSimplified, "简体中文"},
        {SystemLanguage::ChineseTraditional, "繁體中文"},
        {SystemLanguage::German, "Deutsch"},
        {SystemLanguage::Spanish, "Español"},
        {SystemLanguage::French, "français"},
        {SystemLanguage::Indonesian, "Bahasa Indonesia"},
        {SystemLanguage::Italian, "Italiano"},
        {SystemLanguage::Japanese, "日本語"},
        {SystemLanguage::Korean, "한국인"},
        {SystemLanguage::Portuguese, "português"},
        {SystemLanguage::Russian, "русский"},
        {SystemLanguage::Thai, "ไทย"},
        {SystemLanguage::Turkish, "Türk"},
        {SystemLanguage::Vietnamese, "Tiếng Việt"},
    };
    return languages;
}

}  // namespace

void SettingsMgr::Init() {
    m_openSound = LocalSave::GetBool(SOUND_KEY, true);
    m_openMusic = LocalSave::GetBool(MUSIC_KEY, true);
    m_openVibrate = LocalSave::GetBool(VIBRATE_KEY, true);
    // SoundMgr takes a close flag, the opposite of the switch, hence the negation; the switches
    // must be loaded first.
    SoundMgr::Instance().SetMusicVol(musicValue, !m_openMusic);
    SoundMgr::Instance().SetSoundVo(soundValue, !m_openSound);

    languageDic = Languages();
    ChooseLanguage();
}

// Stores the result as well, so a language taken from the device on the first Init counts as the
// stored choice from then on.
void SettingsMgr::ChooseLanguage() { SetCurLang(PlayerLanguage()); }

SystemLanguage SettingsMgr::PlayerLanguage() const {
    // A stored language is returned without checking that it is offered. The 10 applies when the
    // key exists but does not hold an int, since a missing key never gets here.
    if (LocalSave::HasKey(CUR_LANGUAGE_KEY)) return static_cast<SystemLanguage>(LocalSave::GetInt(CUR_LANGUAGE_KEY, 10));
    SystemLanguage device = deviceLanguage ? deviceLanguage() : SystemLanguage::English;
    // The list has no plain Chinese entry, so without this mapping such a device would end up with
    // English.
    if (device == SystemLanguage::Chinese) device = SystemLanguage::ChineseSimplified;
    return Offers(device) ? device : SystemLanguage::English;
}

bool SettingsMgr::Offers(SystemLanguage language) {
    for (const auto& entry : Languages()) {
        if (entry.first == language) return true;
    }
    return false;
}

void SettingsMgr::SetOpenSound(bool on) {
    m_openSound = on;
    LocalSave::SetBool(SOUND_KEY, on);
    SoundMgr::Instance().SetSoundVo(soundValue, !on);
}

void SettingsMgr::SetOpenMusic(bool on) {
    m_openMusic = on;
    LocalSave::SetBool(MUSIC_KEY, on);
    SoundMgr::Instance().SetMusicVol(musicValue, !on);
}

void SettingsMgr::SetOpenVibrate(bool on) {
    m_openVibrate = on;
    LocalSave::SetBool(VIBRATE_KEY, on);
}

void SettingsMgr::Vibrate() const {
    if (m_openVibrate) PlatformHooks::Instance().VibrateShort();
}

void SettingsMgr::SetCurLang(SystemLanguage language) {
    Instance().curLang = language;
    LocalSave::SetInt(CUR_LANGUAGE_KEY, static_cast<int>(language));
    // Posted last, so a receiver that asks for CurLang or reads the key finds the new language.
    Send::SendMsg(SendType::LangChange);
}

std::string SettingsMgr::GetLanguageDesc(SystemLanguage language) const {
    if (language == SystemLanguage::Chinese) language = SystemLanguage::ChineseSimplified;
    // Searches the list that Init fills; before Init it is empty and every language is described
    // as "English".
    for (const auto& entry : languageDic) {
        if (entry.first == language) return entry.second;
    }
    return "English";
}
