#include "framework/timers/TimeDelayCtrl.h"

#include "engine/runtime/Runtime.h"

void TimeDelayProxy::SetData(float seconds, std::function<void()> newAction) {
    maxTime = seconds;
    curTime = 0;
    action = std::move(newAction);
}

void TimeDelayProxy::Stop() {
    action = nullptr;
    curTime = 0;
}

void TimeDelayProxy::Step(float deltaTime) {
    if (!action) return;
    curTime += deltaTime;
    if (curTime >= maxTime) {
        // The proxy stays busy while its action runs, so a delay armed by it takes another.
        auto run = action;
        run();
        curTime = 0;
        action = nullptr;
    }
}

void TimeDelayCtrl::AddDelay(float seconds, std::function<void()> action) {
    GetDelay()->SetData(seconds, std::move(action));
}

TimeDelayProxy* TimeDelayCtrl::GetDelay() {
    for (auto& proxy : delayList) {
        if (!proxy->busy()) return proxy.get();
    }
    delayList.push_back(std::make_unique<TimeDelayProxy>());
    return delayList.back().get();
}

void TimeDelayCtrl::StopDelay(TimeDelayProxy* proxy) {
    if (proxy) proxy->Stop();
}

void TimeDelayCtrl::Update() {
    float dt = eng::Runtime::Current().clock().deltaTime();
    // By index, re-reading the size: a proxy appended during the pass is stepped in it too.
    for (size_t i = 0; i < delayList.size(); ++i) delayList[i]->Step(dt);
}
