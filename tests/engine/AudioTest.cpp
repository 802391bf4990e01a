/*
 * Checks the two audio backends and the choice between them. NullAudio makes no sound but can
 * record what was asked of it; SdlAudio runs here on the dummy driver, so no device is needed.
 * Audio::Open gives the SDL one when it can and otherwise the silent one. The clips come from a
 * folder that each test writes and removes, and the log is captured to count errors and warnings.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/NullAudio.h"
#include "engine/audio/SdlAudio.h"
#include "engine/core/Log.h"

namespace {

namespace fs = std::filesystem;

// A data folder with Sound/tone.wav (a short sine) and Sound/broken.wav (not audio).
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process ID in the name keeps test processes that run side by side out of each
        // other's folder.
        dir = fs::temp_directory_path() / ("audio_test_" + std::to_string(::getpid()));
        fs::create_directories(dir / "Sound");
        WriteTone(dir / "Sound" / "tone.wav", 0.5);
        std::ofstream(dir / "Sound" / "broken.wav") << "not a wave file";
        std::ofstream(dir / "Sound" / "theme.ogg") << "";
        // Some tests cause errors on purpose. The echo setting is shared by the whole process, so
        // TearDown has to turn it on again.
        eng::Log::SetEcho(false);
    }
    void TearDown() override {
        eng::Log::SetEcho(true);
        fs::remove_all(dir);
    }
    // Writes a 16-bit mono PCM wave file. For 0.5 s that is 11025 samples and 22050 data bytes.
    static void WriteTone(const fs::path& file, double seconds) {
        const uint32_t rate = 22050, samples = static_cast<uint32_t>(rate * seconds), bytes = samples * 2;
        std::ofstream out(file, std::ios::binary);
        auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        out << "RIFF";
        // The 36 bytes are what follows this field before the samples: 4 for WAVE, 24 for the
        // format chunk and 8 for the data chunk's header.
        u32(36 + bytes);
        out << "WAVEfmt ";
        // In order: chunk size, PCM, one channel, sample rate, bytes per second, bytes per sample
        // frame, bits per sample. The comma operator keeps the writes in this order.
        u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
        out << "data";
        u32(bytes);
        // A step of 0.1 radian per sample at 22050 Hz gives a tone of about 351 Hz.
        for (uint32_t i = 0; i < samples; ++i)
            u16(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 0.1))));
    }
    // The last value is the number of effect channels, which the overlapping effects test relies
    // on.
    eng::Audio::Options Options(std::string driver) { return {dir.string(), std::move(driver), 8}; }

    fs::path dir;
};

TEST_F(AudioTest, NullAudioRecordsWhatWasPlayedAtItsVolume) {
    // Made without a data folder, this one hands out clips for names that have no file.
    eng::NullAudio audio;
    auto click = audio.Load("Sound/click");
    audio.PlayEffect(click);  // unasked, nothing is kept
    EXPECT_TRUE(audio.played().empty());
    audio.StartRecording();
    auto bgm = audio.Load("Sound/bgm");
    audio.PlayMusic();  // no clip yet
    EXPECT_FALSE(audio.musicPlaying());
    audio.SetMusicClip(bgm);
    audio.SetMusicVolume(0.5f);
    audio.PlayMusic();
    audio.SetEffectMute(true);
    audio.PlayEffect(click);
    audio.SetEffectMute(false);
    audio.PlayEffect(click);
    audio.PlayEffect(nullptr);
    // The three are the music at 0.5, the muted click at volume 0 and the click at 1. A muted
    // effect is recorded, a null clip is not.
    ASSERT_EQ(audio.played().size(), 3u);
    EXPECT_EQ(audio.played()[0].path, "Sound/bgm");
    EXPECT_TRUE(audio.played()[0].music);
    EXPECT_FLOAT_EQ(audio.played()[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(audio.played()[1].volume, 0.0f);
    EXPECT_FLOAT_EQ(audio.played()[2].volume, 1.0f);
    EXPECT_TRUE(audio.musicPlaying());
    audio.SetMusicClip(click);  // a new clip stops the old music
    EXPECT_FALSE(audio.musicPlaying());
}

TEST_F(AudioTest, MissingOrUnreadableClipLogsOneErrorLine) {
    eng::LogCapture log;
    // Given a folder, the silent backend does look for the file, though it does not decode it: the
    // empty theme.ogg is accepted.
    eng::NullAudio audio(dir.string());
    EXPECT_NE(audio.Load("Sound/tone"), nullptr);
    EXPECT_NE(audio.Load("Sound/theme"), nullptr);  // .ogg when there is no .wav
    EXPECT_EQ(audio.Load("Sound/none"), nullptr);
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains("Sound/none"));

    std::string error;
    auto sdl = eng::SdlAudio::Create(Options("dummy"), error);
    ASSERT_NE(sdl, nullptr) << error;
    log.Clear();
    // SDL has to decode the clip, so a file that exists but holds no audio fails here with its own
    // error line.
    EXPECT_EQ(sdl->Load("Sound/broken"), nullptr);
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains("Sound/broken"));
}

TEST_F(AudioTest, DummyDriverPlaysMusicAndOverlappingEffectsWithoutADevice) {
    eng::LogCapture log;
    auto audio = eng::Audio::Open(Options("dummy"));
    auto* sdl = dynamic_cast<eng::SdlAudio*>(audio.get());
    // Open could have fallen back to the silent backend; the cast makes sure the SDL one is under
    // test.
    ASSERT_NE(sdl, nullptr);
    auto tone = audio->Load("Sound/tone");
    ASSERT_NE(tone, nullptr);
    audio->SetMusicClip(tone);
    audio->PlayMusic();
    EXPECT_TRUE(audio->musicPlaying());
    for (int i = 0; i < 3; ++i) audio->PlayEffect(tone);
    EXPECT_EQ(sdl->playingEffects(), 3);
    for (int i = 0; i < 10; ++i) audio->PlayEffect(tone);  // more than the channels: the oldest give way
    // 13 effects were asked for in all, and the 8 channels set in Options are the ceiling.
    EXPECT_EQ(sdl->playingEffects(), 8);
    audio->StopMusic();
    EXPECT_FALSE(audio->musicPlaying());
    WriteTone(dir / "Sound" / "short.wav", 0.1);
    audio->SetMusicClip(audio->Load("Sound/short"));  // another clip replaces the first
    audio->PlayMusic();
    EXPECT_TRUE(audio->musicPlaying());
    EXPECT_EQ(log.ErrorCount(), 0);
    // No line of any level, so a warning would fail the test as well as an error.
    EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(AudioTest, UnopenableDeviceOrMissingMixerFallsBackToSilenceWithOneWarning) {
    struct Case {
        eng::Audio::Options options;
        std::string named;  // in the warning
    } cases[] = {{Options("no-such-driver"), ""}, {Options("dummy"), "libno-such-mixer.so.0"}};
    // Set on the stored case, since the Options helper has no parameter for the library; it must
    // happen before the loop reads the cases.
    cases[1].options.mixerLibrary = cases[1].named;
    for (const auto& c : cases) {
        eng::LogCapture log;
        auto audio = eng::Audio::Open(c.options);
        ASSERT_NE(dynamic_cast<eng::NullAudio*>(audio.get()), nullptr) << c.options.mixerLibrary;
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, eng::LogLevel::Warning);
        EXPECT_NE(log.Lines()[0].text.find(c.named), std::string::npos) << log.Lines()[0].text;
        auto tone = audio->Load("Sound/tone");  // still loads from the data folder, plays nothing
        EXPECT_NE(tone, nullptr);
        audio->PlayEffect(tone);
        EXPECT_EQ(log.ErrorCount(), 0);
    }
}

}  // namespace
