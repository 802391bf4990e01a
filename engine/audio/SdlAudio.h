#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/MixerLibrary.h"

namespace eng {

// Audio through SDL_mixer: the music streams from its file, converted as the mixer pulls it;
// effects, converted whole on their first play, take the free effect channels (the oldest
// one when all are busy). Owns the mixer library, the SDL audio subsystem and the mixer device
// for its lifetime.
class SdlAudio : public Audio {
public:
    // nullptr (and the reason in error) when the mixer library cannot load or the device cannot open.
    static std::shared_ptr<SdlAudio> Create(const Options& options, std::string& error);
    ~SdlAudio() override;

    bool musicPlaying() const override;
    int playingEffects() const;

protected:
    bool Decode(const AudioClip& clip, std::string& error) override;
    void StartMusic(const AudioClip& clip) override;
    void HaltMusic() override;
    void StartEffect(const AudioClip& clip) override;
    void ApplyVolumes() override;

private:
    SdlAudio(std::unique_ptr<MixerLibrary> mix, std::string dataDir, int effectChannels);
    Mix_Chunk* Chunk(const AudioClip& clip);
    Mix_Music* Music(const AudioClip& clip);

    struct ChunkFree {
        const MixerLibrary* mix;
        void operator()(Mix_Chunk* chunk) const { mix->FreeChunk(chunk); }
    };
    struct MusicFree {
        const MixerLibrary* mix;
        void operator()(Mix_Music* music) const { mix->FreeMusic(music); }
    };
    using MusicPtr = std::unique_ptr<Mix_Music, MusicFree>;
    MusicPtr LoadMusic(const AudioClip& clip) const;

    std::unique_ptr<MixerLibrary> mix_;  // first in, last out: the clips below free through it
    int effectChannels_;
    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkFree>> chunks_;
    std::string musicPath_;
    MusicPtr music_;
};

}  // namespace eng
