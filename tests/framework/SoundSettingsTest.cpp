/*
 * Drives the sound and settings singletons against an audio object that records what it is asked
 * to play. The fixture installs that recorder in the runtime and replaces the device-language
 * query with a lambda reading a member, so a test can pick the device's language before calling
 * Init. Tests then flip the switches, request sounds and compare the recorded effects, the audio
 * volumes and the keys in LocalSave. Init reads the store, so anything a test wants stored must be
 * written before it.
 */
#include <gtest/gtest.h>

#include "engine/audio/NullAudio.h"
#include "framework/bus/Send.h"
#include "framework/core/PlatformHooks.h"
#include "framework/save/LocalSave.h"
#include "framework/sound/SettingsMgr.h"
#include "framework/sound/SoundMgr.h"
#include "support/EngineFixture.h"

namespace {

class SoundSettingsTest : public EngineFixture {
protected:
    // The base SetUp comes first because it provides the runtime used here. The runtime takes over
    // the shared pointer, and audio keeps a plain pointer to the installed object.
    void SetUp() override {
        EngineFixture::SetUp();
        auto silent = std::make_shared<eng::NullAudio>();
        silent->StartRecording();
        audio = runtime->Set<eng::Audio>(std::move(silent));
        SettingsMgr::Instance().deviceLanguage = [this] { return device; };
    }
    // Keeps play order and drops music entries. The downcast holds because SetUp installed a
    // NullAudio.
    std::vector<std::string> Effects() const {
        std::vector<std::string> out;
        for (const auto& p : static_cast<eng::NullAudio*>(audio)->played()) {
            if (!p.music) out.push_back(p.path);
        }
        return out;
    }
    eng::Audio* audio = nullptr;
    eng::SystemLanguage device = eng::SystemLanguage::English;
};

// Three frames of 0.05/3 s make 0.05 s, so the second click is still dropped while "cost" was free
// to play beside the first. Four more frames bring the total to 7 × 0.05/3, about 0.117 s, and the
// click plays again as the third effect.
TEST_F(SoundSettingsTest, EachEffectNameCoolsDownOnItsOwn) {
    auto& sound = SoundMgr::Instance();
    sound.PlaySound("click");
    sound.PlaySound("cost");
    Frames(3, 0.05 / 3);
    sound.PlaySound("click");  // 0.05 s later
    EXPECT_EQ(Effects(), (std::vector<std::string>{"Sound/click", "Sound/cost"}));
    Frames(4, 0.05 / 3);
    sound.PlaySound("click");
    EXPECT_EQ(Effects().size(), 3u);
}

// No frame passes between the two requests, so the second one falls into the cool-down begun by
// the muted one. The default of -1 tells a stored 1 apart from a missing key.
TEST_F(SoundSettingsTest, SoundOffStillStartsTheCoolDown) {
    SettingsMgr::Instance().Init();
    SettingsMgr::Instance().SetOpenSound(false);
    SoundMgr::Instance().PlaySound("click");
    SettingsMgr::Instance().SetOpenSound(true);
    SoundMgr::Instance().PlaySound("click");
    EXPECT_TRUE(Effects().empty());
    EXPECT_EQ(LocalSave::GetInt("OpenSound", -1), 1);
}

TEST_F(SoundSettingsTest, FirstStartHasEverythingOnAndWritesNoSwitch) {
    SettingsMgr::Instance().Init();
    auto& s = SettingsMgr::Instance();
    EXPECT_TRUE(s.OpenSound() && s.OpenMusic() && s.OpenVibrate());
    for (const char* key : {"OpenSound", "OpenMusic", "OpenVibrate"}) EXPECT_FALSE(LocalSave::HasKey(key)) << key;
    EXPECT_EQ(audio->musicVolume(), 0.5f);
    EXPECT_EQ(audio->effectVolume(), 1.0f);
}

// The music is requested before the switch goes off, which gives the switch something to stop and
// then restart without a second PlayMusic.
TEST_F(SoundSettingsTest, MusicOffStopsAndOnRestartsAtHalfVolume) {
    SettingsMgr::Instance().Init();
    SoundMgr::Instance().PlayMusic("bgm");
    EXPECT_TRUE(audio->musicPlaying());
    SettingsMgr::Instance().SetOpenMusic(false);
    EXPECT_FALSE(audio->musicPlaying());
    EXPECT_EQ(LocalSave::GetInt("OpenMusic", -1), 0);
    SettingsMgr::Instance().SetOpenMusic(true);
    EXPECT_TRUE(audio->musicPlaying());
    EXPECT_EQ(audio->musicVolume(), 0.5f);
}

// The expected 1 comes from the first Vibrate; after the switch goes off neither Vibrate nor
// BtnVibrate reaches the hook.
TEST_F(SoundSettingsTest, VibrationFollowsItsSwitch) {
    int vibrations = 0;
    PlatformHooks::Instance().vibrateShort = [&] { ++vibrations; };
    SettingsMgr::Instance().Init();
    SettingsMgr::Instance().Vibrate();
    SettingsMgr::Instance().SetOpenVibrate(false);
    SettingsMgr::Instance().Vibrate();
    SettingsMgr::Instance().BtnVibrate();
    EXPECT_EQ(vibrations, 1);
}

TEST_F(SoundSettingsTest, LanguageComesFromTheStoreElseTheDevice) {
    struct Case {
        eng::SystemLanguage device;
        int stored;  // -1: nothing stored
        int expected;
    };
    for (const Case& c : std::vector<Case>{{eng::SystemLanguage::Swedish, -1, 10},
                                           {eng::SystemLanguage::Chinese, -1, 40},
                                           {eng::SystemLanguage::German, -1, 15},
                                           {eng::SystemLanguage::German, 22, 22},
                                           {eng::SystemLanguage::German, 35, 35}}) {
        // Each case needs reset singletons and an empty store, or the language saved by the case
        // before would win over the device. The hook is set again after the reset and before Init,
        // which uses it when nothing is stored.
        SingletonRegistry::ResetAll();
        runtime->store().DeleteAll();
        if (c.stored >= 0) LocalSave::SetInt("CurLanguage", c.stored);
        device = c.device;
        SettingsMgr::Instance().deviceLanguage = [this] { return device; };
        int changes = 0;
        auto onChange = BroadcastCallBack(&changes, &changes, [&](const Payload&) { ++changes; });
        // Registered ahead of Init because the message is sent during it; one is expected whether
        // the language came from the store or the device.
        Send::RegisterMsg(SendType::LangChange, onChange);
        SettingsMgr::Instance().Init();
        EXPECT_EQ(static_cast<int>(SettingsMgr::CurLang()), c.expected) << static_cast<int>(c.device);
        // The choice is written back: German with an empty store leaves 15 under the key, while a
        // stored 22 stays 22 on the same device.
        EXPECT_EQ(LocalSave::GetInt("CurLanguage", -1), c.expected);
        EXPECT_EQ(changes, 1);
    }
    EXPECT_EQ(SettingsMgr::Instance().GetLanguageDesc(eng::SystemLanguage::Chinese), "简体中文");
    EXPECT_EQ(SettingsMgr::Instance().GetLanguageDesc(eng::SystemLanguage::Swedish), "English");
}

}  // namespace
