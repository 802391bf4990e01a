#pragma once
#include <chrono>
#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace eng {
class Text;
}

enum class ShowTimeType { Minute = 0, Hour = 1 };

// A countdown label refreshed once a second from a callback that returns the time left.
class BtnTimeProxy : public eng::Component {
public:
    using MyTimeSpan = std::function<std::chrono::seconds()>;

    void Init(MyTimeSpan callback, ShowTimeType showType);
    void SetListener(MyTimeSpan callback) { timeSpan = std::move(callback); }
    void OnEnable() override;
    void Update() override;

    // "{d}d {h}h" from a whole day on, else "hh:mm:ss" (Hour) or "mm:ss" (Minute).
    static std::string Format(std::chrono::seconds left, ShowTimeType showType);
    std::string GetTime() const;

    eng::Text* txtTime = nullptr;
    float curTime = 0;
    float refreshTime = 1;
    MyTimeSpan timeSpan;
    ShowTimeType type = ShowTimeType::Minute;

private:
    void Refresh();
};
