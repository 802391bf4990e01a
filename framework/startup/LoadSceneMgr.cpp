/*
 * Enters the Loading state, loads the scene and then enters the requested state, either within one
 * call or from a routine.
 */
#include "framework/startup/LoadSceneMgr.h"

#include "engine/runtime/Runtime.h"
#include "framework/bus/Send.h"
#include "framework/startup/CoDelegator.h"

namespace {
constexpr int kLoadFrames = 10;
}

void LoadSceneMgr::LoadScene(const std::string& sceneName, GameState nextState, bool overFrames) {
    GameStateMgr::Instance().SwitchState(GameState::Loading);
    if (overFrames) {
        CoDelegator::StartRoutine(LoadOverFrames(sceneName, nextState), "LoadScene");
        return;
    }
    eng::Runtime::Current().scene().Load(sceneName);
    GameStateMgr::Instance().SwitchState(nextState);
}

// The name is taken by value because the routine outlives the LoadScene call and its reference.
eng::Routine LoadSceneMgr::LoadOverFrames(std::string sceneName, GameState nextState) {
    for (int frame = 0; frame < kLoadFrames; ++frame) {
        // Yields 0, 0.1 and so on up to 0.9, one step per frame.
        float progress = static_cast<float>(frame) / kLoadFrames;
        Send::SendMsg(SendType::LoadingProgress, {progress});
        co_await eng::NextFrame{};
    }
    eng::Runtime::Current().scene().Load(sceneName);
    GameStateMgr::Instance().SwitchState(nextState);
}
