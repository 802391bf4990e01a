/*
 * Holds the part of sound output that needs no device: finding and caching clips, the chosen
 * music, volumes and mutes. Playing, decoding and applying volumes go to the virtual functions of
 * the form that Open picks.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <filesystem>

#include "engine/audio/NullAudio.h"
#include "engine/audio/SdlAudio.h"
#include "engine/core/Log.h"

namespace eng {

std::shared_ptr<Audio> Audio::Open(const Options& options) {
    std::string error;
    if (auto audio = SdlAudio::Create(options, error)) return audio;
    Log::Warning("Audio unavailable, sound is off: " + error);
    return std::make_shared<NullAudio>(options.dataDir);
}

std::string Audio::FindFile(const std::string& path) const {
    for (const char* ext : {".wav", ".ogg"}) {
        // The extension is appended, not swapped, so a dot in the name survives: "a.b" becomes
        // "a.b.wav". A .wav wins over an .ogg.
        std::filesystem::path file = std::filesystem::path(dataDir_) / (path + ext);
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) return file.string();
    }
    return {};
}

std::shared_ptr<const AudioClip> Audio::Load(const std::string& path) {
    // Only successes are kept; a failed path is searched for, and logged, again on the next call.
    if (auto it = clips_.find(path); it != clips_.end()) return it->second;
    auto clip = std::make_shared<AudioClip>(AudioClip{path, FindFile(path)});
    if (clip->file.empty()) {
        Log::Error("Audio clip not found: " + path);
        return nullptr;
    }
    std::string error;
    if (!Decode(*clip, error)) {
        Log::Error("Audio clip unreadable: " + path + " (" + error + ")");
        return nullptr;
    }
    clips_[path] = clip;
    return clip;
}

void Audio::SetMusicClip(std::shared_ptr<const AudioClip> clip) {
    // Music stops before the assignment can release the clip it plays from.
    HaltMusic();
    musicClip_ = std::move(clip);
}

void Audio::PlayMusic() {
    if (!musicClip_) return;
    HaltMusic();
    StartMusic(*musicClip_);
}

void Audio::StopMusic() { HaltMusic(); }

void Audio::SetMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolumes();
}

void Audio::SetMusicMute(bool mute) {
    // The volume itself is untouched, so unmuting brings back the old level.
    musicMuted_ = mute;
    ApplyVolumes();
}

void Audio::PlayEffect(const std::shared_ptr<const AudioClip>& clip) {
    // Null is ignored, so a failed Load can be passed straight in.
    if (clip) StartEffect(*clip);
}

void Audio::SetEffectVolume(float volume) {
    effectVolume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolumes();
}

void Audio::SetEffectMute(bool mute) {
    effectMuted_ = mute;
    ApplyVolumes();
}

}  // namespace eng
