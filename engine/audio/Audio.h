#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace eng {

// Sound output: one looping music source and one effect source whose one-shots overlap,
// each with a volume (0..1) and a mute switch. Clips load by resource path:
// "Sound/click" is <data>/Sound/click.wav, or .ogg.
class Audio {
public:
    struct Options {
        std::string dataDir;
        std::string driver;  // an SDL audio driver name ("dummy": no device); empty: SDL's choice
        int effectChannels = 8;
        std::string mixerLibrary = "libSDL2_mixer-2.0.so.0";  // opened by the SDL form
    };
    // The SDL mixer form; when the mixer library is missing or no device opens, the silent null
    // form and one warning line.
    static std::shared_ptr<Audio> Open(const Options& options);

    explicit Audio(std::string dataDir) : dataDir_(std::move(dataDir)) {}
    virtual ~Audio() = default;
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // The clip, kept once loaded; nullptr and one error line when it is missing or unreadable.
    std::shared_ptr<const AudioClip> Load(const std::string& path);

    // Changing the clip stops the music.
    void SetMusicClip(std::shared_ptr<const AudioClip> clip);
    const AudioClip* musicClip() const { return musicClip_.get(); }
    // The music clip from its start, looping; nothing without a clip.
    void PlayMusic();
    void StopMusic();
    virtual bool musicPlaying() const = 0;
    void SetMusicVolume(float volume);
    float musicVolume() const { return musicVolume_; }
    void SetMusicMute(bool mute);
    bool musicMuted() const { return musicMuted_; }

    // Plays a clip once on the effect source, over whatever it is playing.
    void PlayEffect(const std::shared_ptr<const AudioClip>& clip);
    void SetEffectVolume(float volume);
    float effectVolume() const { return effectVolume_; }
    void SetEffectMute(bool mute);
    bool effectMuted() const { return effectMuted_; }

protected:
    // The file of a resource path, or empty when there is none.
    virtual std::string FindFile(const std::string& path) const;
    // Readies a clip for playing; false (with the reason) when the file cannot be read.
    virtual bool Decode(const AudioClip& clip, std::string& error) = 0;
    virtual void StartMusic(const AudioClip& clip) = 0;
    virtual void HaltMusic() = 0;
    virtual void StartEffect(const AudioClip& clip) = 0;
    virtual void ApplyVolumes() = 0;

    float audibleMusicVolume() const { return musicMuted_ ? 0 : musicVolume_; }
    float audibleEffectVolume() const { return effectMuted_ ? 0 : effectVolume_; }
    const std::string& dataDir() const { return dataDir_; }

private:
    std::string dataDir_;
    std::map<std::string, std::shared_ptr<const AudioClip>> clips_;
    std::shared_ptr<const AudioClip> musicClip_;
    float musicVolume_ = 1;
    float effectVolume_ = 1;
    bool musicMuted_ = false;
    bool effectMuted_ = false;
};

}  // namespace eng
