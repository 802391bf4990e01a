/*
 * Plays music and effects through the runtime's audio service, loading clips by name. Volume
 * settings go straight to that service, and playback is decided from its current volume and mute
 * state. Music keeps its clip while silent so it can start later, whereas an effect that cannot
 * sound is dropped.
 */
#include "framework/sound/SoundMgr.h"

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudio.h"
#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"

eng::Audio& SoundMgr::audio() {
    eng::Runtime& rt = eng::Runtime::Current();
    if (auto* a = rt.Get<eng::Audio>()) return *a;
    auto silent = std::make_shared<eng::NullAudio>(eng::Resources::Of(rt).root().string());
    // The silent service is registered with the runtime, so later calls find it instead of
    // creating another.
    return *rt.Set<eng::Audio>(std::move(silent));
}

std::shared_ptr<const eng::AudioClip> SoundMgr::Load(const std::string& name) {
    std::string path = "Sound/" + name;
    auto clip = audio().Load(path);
    if (!clip) eng::Log::Error("Failed Load_Music from " + path);
    return clip;
}

void SoundMgr::Start() {
    bgSource = MakeChild("musicBg");
    soundSource = MakeChild("soundGo");
}

eng::GameObject* SoundMgr::MakeChild(const char* name) {
    // An existing child is reused, so running Start again does not add a second one.
    if (eng::GameObject* existing = gameObject()->Find(name)) return existing;
    return eng::GameObject::Create(name, gameObject());
}

void SoundMgr::PlayMusic(const std::string& name) {
    auto clip = Load(name);
    if (!clip) return;
    eng::Log::Info("播放背景音乐 name:" + name);
    eng::Audio& a = audio();
    // Set even when the music cannot be heard, so that SetMusicVol can start this clip once the
    // volume rises.
    a.SetMusicClip(clip);
    if (a.musicVolume() <= 0 || a.musicMuted()) {
        a.StopMusic();
    } else {
        a.PlayMusic();
    }
}

void SoundMgr::PlaySound(const std::string& name) {
    double now = eng::Runtime::Current().clock().time();
    auto it = playRecord.find(name);
    // With playCD at 0.1, a sound accepted at 5.00 is dropped at 5.05 and accepted again at 5.12.
    // A dropped call does not extend the wait.
    if (it != playRecord.end() && now - it->second < playCD) return;
    // Recorded before loading, so a name whose clip fails to load is also retried, and logged, at
    // most once per interval.
    playRecord[name] = now;
    auto clip = Load(name);
    if (!clip) return;
    eng::Audio& a = audio();
    if (a.effectVolume() > 0 && !a.effectMuted()) a.PlayEffect(clip);
}

void SoundMgr::SetMusicVol(float vol, bool close) {
    eng::Audio& a = audio();
    float volume = close ? 0.0f : vol;
    a.SetMusicVolume(volume);
    eng::Log::Info("设置背景音乐音量 vol:" + eng::culture::FormatFloat(volume) + " close:" + (close ? "True" : "False"));
    if (volume <= 0 || a.musicMuted()) {
        a.StopMusic();
    } else {
        a.PlayMusic();
    }
}

void SoundMgr::SetSoundVo(float vol, bool close) { audio().SetEffectVolume(close ? 0.0f : vol); }
