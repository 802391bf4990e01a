/*
 * Loads the mixer at run time and fills a table of function pointers from it. Open hands out the
 * table only when every function was found, so callers need no check per pointer.
 */
#include "engine/audio/MixerLibrary.h"

namespace eng {

std::unique_ptr<MixerLibrary> MixerLibrary::Open(const std::string& file, std::string& error) {
    auto mixer = std::make_unique<MixerLibrary>();
    mixer->library_ = SharedLibrary::Open(file, error);
    // On failure the unique_ptr destroys the half-filled table together with the library handle it
    // owns.
    if (!mixer->library_ || !mixer->BindAll(error)) return nullptr;
    return mixer;
}

bool MixerLibrary::BindAll(std::string& error) {
    const SharedLibrary& lib = *library_;
    // The chain stops at the first function that fails to bind, so error concerns that one. A
    // pointer added to the struct needs its own entry here, or it stays null.
    return lib.Bind(OpenAudio, "Mix_OpenAudio", error) && lib.Bind(CloseAudio, "Mix_CloseAudio", error) &&
           lib.Bind(Init, "Mix_Init", error) && lib.Bind(Quit, "Mix_Quit", error) &&
           lib.Bind(AllocateChannels, "Mix_AllocateChannels", error) &&
           lib.Bind(GroupChannels, "Mix_GroupChannels", error) &&
           lib.Bind(GroupAvailable, "Mix_GroupAvailable", error) && lib.Bind(GroupOldest, "Mix_GroupOldest", error) &&
           lib.Bind(LoadMUS, "Mix_LoadMUS", error) && lib.Bind(FreeMusic, "Mix_FreeMusic", error) &&
           lib.Bind(PlayMusic, "Mix_PlayMusic", error) && lib.Bind(HaltMusic, "Mix_HaltMusic", error) &&
           lib.Bind(PlayingMusic, "Mix_PlayingMusic", error) && lib.Bind(VolumeMusic, "Mix_VolumeMusic", error) &&
           lib.Bind(LoadWAV, "Mix_LoadWAV", error) && lib.Bind(FreeChunk, "Mix_FreeChunk", error) &&
           lib.Bind(PlayChannel, "Mix_PlayChannel", error) && lib.Bind(HaltChannel, "Mix_HaltChannel", error) &&
           lib.Bind(Playing, "Mix_Playing", error) && lib.Bind(Volume, "Mix_Volume", error);
}

}  // namespace eng
