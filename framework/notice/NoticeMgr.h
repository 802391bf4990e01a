#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "framework/core/Singleton.h"

// Local reminder notices. The desktop has no notification service: each notice is prepared
// (a reminder text in the current language, its day) and recorded, and goes no further.
class NoticeMgr : public Singleton<NoticeMgr> {
public:
    struct Notice {
        int id = 0;
        std::string text;
        int64_t dueUnixSeconds = 0;  // local time of the main state's start, id - 1 days later
    };

    void Init() {}
    void InitMsg() {}
    void Clear() {}
    void ClearMsg() {}
    void CleanNotification() {}
    // Two seconds after the main state starts, the notices of days 1 to 5 are prepared.
    void StartBattle();
    void ShowNotice();
    void ShowNoticeDaySameTime(int id) { NotificationMessage(id); }
    void NotificationMessage(int id);

    const std::vector<std::string> noticeList{"New World Unlocked! Login to check Please!",
                                              "Collected enough gold, do you want to see?",
                                              "Hey Boss! It's time to upgrade your farm.", "Let's collect more eggs!"};
    std::vector<Notice> recorded;

private:
    eng::Routine DelayedShow();
};
