#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "framework/core/SceneSingleton.h"

// One delayed action; free while its action is empty.
class TimeDelayProxy {
public:
    void SetData(float seconds, std::function<void()> newAction);
    void Stop();
    // Adds the frame time; runs and frees the action once the delay has passed.
    void Step(float deltaTime);
    bool busy() const { return static_cast<bool>(action); }

    float curTime = 0;
    float maxTime = 0;
    std::function<void()> action;
};

// One-shot delayed actions on the game clock. Proxies are reused, never removed.
class TimeDelayCtrl : public SceneSingleton<TimeDelayCtrl> {
public:
    void AddDelay(float seconds, std::function<void()> action);
    TimeDelayProxy* GetDelay();
    void StopDelay(TimeDelayProxy* proxy);
    size_t ProxyCount() const { return delayList.size(); }

protected:
    void Update() override;

private:
    std::vector<std::unique_ptr<TimeDelayProxy>> delayList;
};
