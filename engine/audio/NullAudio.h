#pragma once
#include <string>
#include <vector>

#include "engine/audio/Audio.h"

namespace eng {

// Silent audio. Once asked to, it records what was played, with the volume it would have had;
// unasked it keeps nothing, so a long run does not grow. With no data folder every clip loads;
// with one, only clips whose files exist.
class NullAudio : public Audio {
public:
    explicit NullAudio(std::string dataDir = {}) : Audio(std::move(dataDir)) {}

    struct Played {
        std::string path;
        bool music;
        float volume;
    };
    void StartRecording() { recording_ = true; }
    const std::vector<Played>& played() const { return played_; }
    void ClearPlayed() { played_.clear(); }
    bool musicPlaying() const override { return musicPlaying_; }

protected:
    std::string FindFile(const std::string& path) const override;
    bool Decode(const AudioClip&, std::string&) override { return true; }
    void StartMusic(const AudioClip& clip) override;
    void HaltMusic() override { musicPlaying_ = false; }
    void StartEffect(const AudioClip& clip) override;
    void ApplyVolumes() override {}

private:
    void Record(const AudioClip& clip, bool music, float volume);

    std::vector<Played> played_;
    bool recording_ = false;
    bool musicPlaying_ = false;
};

}  // namespace eng
