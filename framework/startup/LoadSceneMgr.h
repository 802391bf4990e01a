#pragma once
#include <string>

#include "engine/routine/Routine.h"
#include "framework/core/Singleton.h"
#include "framework/startup/GameStateMgr.h"

// Loads a scene by name behind the loading state, then switches to the state asked for.
class LoadSceneMgr : public Singleton<LoadSceneMgr> {
public:
    // At once, or over several frames posting LoadingProgress while below 1.
    void LoadScene(const std::string& sceneName, GameState nextState, bool overFrames);

private:
    eng::Routine LoadOverFrames(std::string sceneName, GameState nextState);
};
