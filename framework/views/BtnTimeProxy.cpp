/*
 * Update gathers frame time and, once refreshTime is reached, has Refresh ask the callback for the
 * time left and write it as text. Enabling refreshes at once and restarts the interval. Without a
 * callback the time left counts as zero.
 */
#include "framework/views/BtnTimeProxy.h"

#include <cstdio>

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

void BtnTimeProxy::Init(MyTimeSpan callback, ShowTimeType showType) {
    timeSpan = std::move(callback);
    type = showType;
    txtTime = gameObject()->GetComponent<eng::Text>();
}

void BtnTimeProxy::OnEnable() {
    curTime = 0;
    Refresh();
}

void BtnTimeProxy::Update() {
    curTime += eng::Runtime::Current().clock().deltaTime();
    if (curTime < refreshTime) return;
    curTime = 0;
    Refresh();
}

void BtnTimeProxy::Refresh() {
    if (txtTime) txtTime->SetText(GetTime());
}

std::string BtnTimeProxy::GetTime() const {
    std::chrono::seconds left = timeSpan ? timeSpan() : std::chrono::seconds(0);
    return Format(left, type);
}

std::string BtnTimeProxy::Format(std::chrono::seconds left, ShowTimeType showType) {
    long long s = left.count();
    // Time already past shows as zero instead of negative fields.
    if (s <= 0) s = 0;
    // 93784 s is 1 day, 2 h, 3 min and 4 s and gives "1d 2h"; 3725 s with Hour gives "01:02:05".
    long long days = s / 86400;
    long long hours = s / 3600 % 24;
    long long minutes = s / 60 % 60;
    long long seconds = s % 60;
    char text[32];
    if (days >= 1) {
        std::snprintf(text, sizeof text, "%lldd %lldh", days, hours);
    } else if (showType == ShowTimeType::Hour) {
        std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", hours, minutes, seconds);
    } else {
        std::snprintf(text, sizeof text, "%02lld:%02lld", minutes, seconds);
    }
    return text;
}
