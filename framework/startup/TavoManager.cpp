/*
 * Keeps its object across scene loads and ticks TavoAdMgr each frame.
 */
#include "framework/startup/TavoManager.h"

#include "platform/ads/TavoAdMgr.h"

void TavoManager::Start() {
    gameObject()->DontDestroyOnLoad();
    TavoAdMgr::Instance().Init();
}

void TavoManager::Update() { TavoAdMgr::Instance().OnUpdate(); }
