#include "app/ReadOnlySaveNotice.h"

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "framework/startup/GameStateMgr.h"
#include "platform/ads/GameTip.h"

void ReadOnlySaveNotice::Poll(eng::Runtime& runtime) {
    if (!key_ || !GameStateMgr::HasInstance() || GameStateMgr::Instance().curState != GameState::Main) return;
    auto* tip = runtime.Get<GameTip>();
    if (!tip) return;
    tip->ShowTip(key_);
    eng::Log::Info("Tip:" + std::string(key_));
    key_ = nullptr;
}
