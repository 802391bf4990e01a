#pragma once
#include <string>

#include "framework/core/SceneSingleton.h"

// Placeholder until its feature lands: the operations the start-up spine calls.
class SoundMgr : public SceneSingleton<SoundMgr> {
public:
    void PlayMusic(const std::string&) {}
    void PlaySound(const std::string&) {}
};
