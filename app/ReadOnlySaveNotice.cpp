/*
 * Shows at most one save notice per call, the start notice first, and counts it as given only once
 * a tip could be shown.
 */
#include "app/ReadOnlySaveNotice.h"

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "framework/startup/GameStateMgr.h"
#include "platform/ads/GameTip.h"

void ReadOnlySaveNotice::Poll(eng::Runtime& runtime) {
    if (!GameStateMgr::HasInstance() || GameStateMgr::Instance().curState != GameState::Main) return;
    bool failing = runtime.store().writeFailing();
    const char* key = key_;
    // Compared with the state last announced, so a failure that ends before the main screen is up
    // goes unmentioned.
    if (!key && failing != writeFailing_) key = failing ? kWriteFailing : kWritingAgain;
    if (!key) return;
    auto* tip = runtime.Get<GameTip>();
    if (!tip) return;
    tip->ShowTip(key);
    eng::Log::Info("Tip:" + std::string(key));
    if (key == key_) {
        key_ = nullptr;
    } else {
        writeFailing_ = failing;
    }
}
