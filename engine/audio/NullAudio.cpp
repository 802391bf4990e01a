#include "engine/audio/NullAudio.h"

namespace eng {

std::string NullAudio::FindFile(const std::string& path) const {
    return dataDir().empty() ? path : Audio::FindFile(path);
}

void NullAudio::StartMusic(const AudioClip& clip) {
    musicPlaying_ = true;
    played_.push_back({clip.path, true, audibleMusicVolume()});
}

void NullAudio::StartEffect(const AudioClip& clip) { played_.push_back({clip.path, false, audibleEffectVolume()}); }

}  // namespace eng
