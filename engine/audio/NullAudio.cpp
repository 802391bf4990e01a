/*
 * Both start hooks end in Record, which stores the clip's path and audible volume only while
 * recording is on; starting music also sets the flag musicPlaying reports.
 */
#include "engine/audio/NullAudio.h"

namespace eng {

std::string NullAudio::FindFile(const std::string& path) const {
    return dataDir().empty() ? path : Audio::FindFile(path);
}

void NullAudio::StartMusic(const AudioClip& clip) {
    musicPlaying_ = true;
    Record(clip, true, audibleMusicVolume());
}

void NullAudio::StartEffect(const AudioClip& clip) { Record(clip, false, audibleEffectVolume()); }

void NullAudio::Record(const AudioClip& clip, bool music, float volume) {
    if (recording_) played_.push_back({clip.path, music, volume});
}

}  // namespace eng
