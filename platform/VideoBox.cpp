/*
 * Taps raise value while Update drains it and eases the drawn bar after it, until value reaches
 * the goal drawn by BeginBox and ClickBox asks for the ad.
 */
#include "platform/VideoBox.h"

#include <algorithm>

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "platform/PlatformManager.h"

void VideoBox::BeginBox(int index, std::function<void()> doneCallback) {
    gameObject()->SetActive(true);
    for (size_t i = 0; i < modelList.size(); ++i) modelList[i]->SetActive(static_cast<int>(i) == index);
    videoTimes = static_cast<float>(eng::Runtime::Current().random().Range(5, 8));
    time = 0;
    value = 0;
    sliderValue = 0;
    cb = std::move(doneCallback);
}

void VideoBox::Update() {
    float dt = eng::Runtime::Current().clock().deltaTime();
    time += dt;
    // Each tap also resets time, so the drain starts only after a pause of autoReduceTime.
    if (time >= autoReduceTime) {
        time = 0;
        value = std::clamp(value - 1, kMin, kMax);
    }
    float step = std::clamp(2 * dt, 0.0f, 1.0f);
    sliderValue += (value - sliderValue) * step;
}

void VideoBox::ClickBox() {
    time = 0;
    value += value < 3 ? 0.8f : 0.5f;
    if (value < videoTimes) return;
    auto finish = [this] {
        gameObject()->SetActive(false);
        if (cb) cb();
    };
    // Both ad outcomes hide the box and run cb.
    PlatformManager::Instance().showAd("hideBox", {"rewardedAd"}, finish, [finish](const std::string&) { finish(); });
}
