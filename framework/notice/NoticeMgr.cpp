/*
 * Prepares a batch of reminder texts after a short delay and appends them to recorded.
 */
#include "framework/notice/NoticeMgr.h"

#include "engine/runtime/Runtime.h"
#include "framework/refdata/RefLanguage.h"
#include "framework/startup/CoDelegator.h"

void NoticeMgr::StartBattle() { CoDelegator::StartRoutine(DelayedShow(), "NoticeMgr.ShowNotice"); }

eng::Routine NoticeMgr::DelayedShow() {
    co_await eng::WaitSeconds{2};
    ShowNotice();
}

void NoticeMgr::ShowNotice() {
    for (int id = 2; id <= 6; ++id) NotificationMessage(id);
}

void NoticeMgr::NotificationMessage(int id) {
    eng::Runtime& runtime = eng::Runtime::Current();
    int64_t now = runtime.wallClock().NowUnixSeconds();
    int64_t local = now + eng::WallClock::LocalOffsetSeconds(now);
    // Each notice draws separately, so two may carry the same text. The translation is fixed now,
    // and a later language change does not alter it.
    const std::string& key = noticeList[runtime.random().Range(0, static_cast<int>(noticeList.size()))];
    // Delivery is recorded only: no notice reaches the desktop.
    recorded.push_back({id, RefLanguage::GetValue(key), local + static_cast<int64_t>(id - 1) * 86400});
}
