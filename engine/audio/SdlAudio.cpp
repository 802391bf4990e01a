#include "engine/audio/SdlAudio.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace eng {

namespace {

constexpr int kEffectGroup = 1;

int MixVolume(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f); }

// Starts the audio subsystem on the asked driver (over SDL_AUDIODRIVER), then lets the
// hint go back to what the environment says.
bool InitAudioSubsystem(const std::string& driver) {
    if (driver.empty()) return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
    bool ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    return ok;
}

}  // namespace

std::shared_ptr<SdlAudio> SdlAudio::Create(const Options& options, std::string& error) {
    if (!InitAudioSubsystem(options.driver)) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    int channels = options.effectChannels < 1 ? 1 : options.effectChannels;
    return std::shared_ptr<SdlAudio>(new SdlAudio(options.dataDir, channels));
}

SdlAudio::SdlAudio(std::string dataDir, int effectChannels)
    : Audio(std::move(dataDir)), effectChannels_(effectChannels) {
    Mix_AllocateChannels(effectChannels_);
    Mix_GroupChannels(0, effectChannels_ - 1, kEffectGroup);
    ApplyVolumes();
}

SdlAudio::~SdlAudio() {
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    music_.reset();
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Reads only the header: a clip is converted when it first plays.
bool SdlAudio::Decode(const AudioClip& clip, std::string& error) {
    std::unique_ptr<Mix_Music, MusicFree> probe(Mix_LoadMUS(clip.file.c_str()));
    if (!probe) error = Mix_GetError();
    return probe != nullptr;
}

Mix_Chunk* SdlAudio::Chunk(const AudioClip& clip) {
    if (auto it = chunks_.find(clip.path); it != chunks_.end()) return it->second.get();
    Mix_Chunk* chunk = Mix_LoadWAV(clip.file.c_str());
    if (!chunk) {
        Log::Error("Cannot read sound " + clip.path + ": " + Mix_GetError());
        return nullptr;
    }
    // The mixer keeps the whole conversion buffer, several times the converted sound; the tail goes.
    if (chunk->allocated && chunk->alen > 0) {
        if (auto* fitted = static_cast<Uint8*>(SDL_realloc(chunk->abuf, chunk->alen))) chunk->abuf = fitted;
    }
    chunks_[clip.path].reset(chunk);
    return chunk;
}

Mix_Music* SdlAudio::Music(const AudioClip& clip) {
    if (music_ && musicPath_ == clip.path) return music_.get();
    Mix_HaltMusic();
    music_.reset(Mix_LoadMUS(clip.file.c_str()));
    musicPath_ = music_ ? clip.path : std::string();
    if (!music_) Log::Error("Cannot read music " + clip.path + ": " + Mix_GetError());
    return music_.get();
}

void SdlAudio::StartMusic(const AudioClip& clip) {
    if (Mix_Music* music = Music(clip); music && Mix_PlayMusic(music, -1) < 0)
        Log::Error("Cannot play music " + clip.path + ": " + Mix_GetError());
}

void SdlAudio::HaltMusic() { Mix_HaltMusic(); }

bool SdlAudio::musicPlaying() const { return Mix_PlayingMusic() != 0; }

void SdlAudio::StartEffect(const AudioClip& clip) {
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return;
    int channel = Mix_GroupAvailable(kEffectGroup);
    if (channel < 0) channel = Mix_GroupOldest(kEffectGroup);
    if (channel < 0 || Mix_PlayChannel(channel, chunk, 0) < 0)
        Log::Error("Cannot play sound " + clip.path + ": " + Mix_GetError());
}

int SdlAudio::playingEffects() const {
    int count = 0;
    for (int ch = 0; ch < effectChannels_; ++ch) count += Mix_Playing(ch) != 0;
    return count;
}

void SdlAudio::ApplyVolumes() {
    Mix_VolumeMusic(MixVolume(audibleMusicVolume()));
    for (int ch = 0; ch < effectChannels_; ++ch) Mix_Volume(ch, MixVolume(audibleEffectVolume()));
}

}  // namespace eng
