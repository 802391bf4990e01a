/*
 * Plays clips through SDL_mixer, reached through the loaded library object. Create acquires the
 * library, the audio subsystem and the device in that order, and the destructor gives them back in
 * reverse once the clips are freed. Effects stay in chunks_ after their first read, while music_
 * holds one track at a time and is replaced when another path is asked for. Volumes are set on the
 * mixer's music and on each effect channel, not on the clips.
 */
#include "engine/audio/SdlAudio.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/core/SdlLibrary.h"

namespace eng {

namespace {

constexpr int kEffectGroup = 1;

// Rounds to the nearest of the mixer's steps, which end at 128: 0.3 gives 38.4, plus 0.5 is 38.9,
// cut to 38.
int MixVolume(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f); }

// Starts the audio subsystem on the asked driver (over SDL_AUDIODRIVER), then lets the
// hint go back to what the environment says.
bool InitAudioSubsystem(const std::string& driver) {
    if (driver.empty()) return Sdl().InitSubSystem(SDL_INIT_AUDIO) == 0;
    Sdl().SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
    bool ok = Sdl().InitSubSystem(SDL_INIT_AUDIO) == 0;
    Sdl().ResetHint(SDL_HINT_AUDIODRIVER);
    return ok;
}

}  // namespace

std::shared_ptr<SdlAudio> SdlAudio::Create(const Options& options, std::string& error) {
    auto mix = MixerLibrary::Open(options.mixerLibrary, error);
    if (!mix) return nullptr;
    if (!InitAudioSubsystem(options.driver)) {
        error = Sdl().GetError();
        return nullptr;
    }
    if (mix->OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = Sdl().GetError();
        // No SdlAudio exists yet whose destructor would release the subsystem, so this path must
        // do it.
        Sdl().QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    mix->Init(MIX_INIT_OGG);
    int channels = options.effectChannels < 1 ? 1 : options.effectChannels;
    return std::shared_ptr<SdlAudio>(new SdlAudio(std::move(mix), options.dataDir, channels));
}

SdlAudio::SdlAudio(std::unique_ptr<MixerLibrary> mix, std::string dataDir, int effectChannels)
    : Audio(std::move(dataDir)), mix_(std::move(mix)), effectChannels_(effectChannels),
      music_(nullptr, MusicFree{mix_.get()}) {
    mix_->AllocateChannels(effectChannels_);
    // The range includes both ends: 8 channels are 0 to 7. StartEffect then searches just this
    // group.
    mix_->GroupChannels(0, effectChannels_ - 1, kEffectGroup);
    ApplyVolumes();
}

SdlAudio::~SdlAudio() {
    mix_->HaltMusic();
    mix_->HaltChannel(-1);
    // Clips free through the mixer, so they go before the device closes; mix_ itself is destroyed
    // only after this body.
    music_.reset();
    chunks_.clear();
    mix_->CloseAudio();
    mix_->Quit();
    Sdl().QuitSubSystem(SDL_INIT_AUDIO);
}

SdlAudio::MusicPtr SdlAudio::LoadMusic(const AudioClip& clip) const {
    return MusicPtr(mix_->LoadMUS(clip.file.c_str()), MusicFree{mix_.get()});
}

// Reads only the header: a clip is converted when it first plays.
bool SdlAudio::Decode(const AudioClip& clip, std::string& error) {
    MusicPtr probe = LoadMusic(clip);
    if (!probe) error = Sdl().GetError();
    return probe != nullptr;
}

Mix_Chunk* SdlAudio::Chunk(const AudioClip& clip) {
    if (auto it = chunks_.find(clip.path); it != chunks_.end()) return it->second.get();
    Mix_Chunk* chunk = mix_->LoadWAV(clip.file.c_str());
    if (!chunk) {
        // A failed read is not stored, so the next play tries the file again.
        Log::Error("Cannot read sound " + clip.path + ": " + Sdl().GetError());
        return nullptr;
    }
    // The mixer keeps the whole conversion buffer, several times the converted sound; the tail goes.
    if (chunk->allocated && chunk->alen > 0) {
        // A failed realloc leaves the old block valid, so the chunk just keeps its larger buffer.
        if (auto* fitted = static_cast<Uint8*>(Sdl().realloc(chunk->abuf, chunk->alen))) chunk->abuf = fitted;
    }
    chunks_.emplace(clip.path, std::unique_ptr<Mix_Chunk, ChunkFree>(chunk, ChunkFree{mix_.get()}));
    return chunk;
}

Mix_Music* SdlAudio::Music(const AudioClip& clip) {
    if (music_ && musicPath_ == clip.path) return music_.get();
    mix_->HaltMusic();
    // Assigning frees the track held before, hence the halt first. A failed load leaves music_
    // null, so a later call loads again.
    music_ = LoadMusic(clip);
    musicPath_ = music_ ? clip.path : std::string();
    if (!music_) Log::Error("Cannot read music " + clip.path + ": " + Sdl().GetError());
    return music_.get();
}

void SdlAudio::StartMusic(const AudioClip& clip) {
    if (Mix_Music* music = Music(clip); music && mix_->PlayMusic(music, -1) < 0)
        Log::Error("Cannot play music " + clip.path + ": " + Sdl().GetError());
}

void SdlAudio::HaltMusic() { mix_->HaltMusic(); }

bool SdlAudio::musicPlaying() const { return mix_->PlayingMusic() != 0; }

void SdlAudio::StartEffect(const AudioClip& clip) {
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return;
    int channel = mix_->GroupAvailable(kEffectGroup);
    // GroupAvailable gives -1 when the whole group is busy; playing on the oldest channel then
    // cuts its sound off.
    if (channel < 0) channel = mix_->GroupOldest(kEffectGroup);
    if (channel < 0 || mix_->PlayChannel(channel, chunk, 0) < 0)
        Log::Error("Cannot play sound " + clip.path + ": " + Sdl().GetError());
}

int SdlAudio::playingEffects() const {
    int count = 0;
    for (int ch = 0; ch < effectChannels_; ++ch) count += mix_->Playing(ch) != 0;
    return count;
}

void SdlAudio::ApplyVolumes() {
    mix_->VolumeMusic(MixVolume(audibleMusicVolume()));
    for (int ch = 0; ch < effectChannels_; ++ch) mix_->Volume(ch, MixVolume(audibleEffectVolume()));
}

}  // namespace eng
