#pragma once
#include <map>
#include <memory>
#include <string>

#include "framework/core/SceneSingleton.h"

namespace eng {
class Audio;
struct AudioClip;
class GameObject;
}  // namespace eng

// Music and sound effects by name ("Sound/" + name). An effect name is accepted at most once
// per playCD seconds of game time. The players are the runtime's audio service (a silent one
// when the run has none).
class SoundMgr : public SceneSingleton<SoundMgr> {
public:
    void PlayMusic(const std::string& name);
    void PlaySound(const std::string& name);
    // Music volume: 0 when close is set, else vol; then stops or restarts the current clip.
    void SetMusicVol(float vol, bool close);
    void SetSoundVo(float vol, bool close);

    eng::GameObject* bgSource = nullptr;
    eng::GameObject* soundSource = nullptr;
    std::map<std::string, double> playRecord;
    float playCD = 0.1f;

protected:
    void Start() override;

private:
    static eng::Audio& audio();
    static std::shared_ptr<const eng::AudioClip> Load(const std::string& name);
    eng::GameObject* MakeChild(const char* name);
};
