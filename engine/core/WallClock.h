#pragma once
#include <cstdint>

namespace eng {

// The device clock in UTC. Game code reads wall time only through this.
class WallClock {
public:
    virtual ~WallClock() = default;
    // Unix time in seconds, with a fractional part.
    virtual double NowSeconds() const = 0;
    // Advanced by the runtime each frame; only stepped clocks care.
    virtual void OnFrame(double /*seconds*/) {}

    int64_t NowUnixSeconds() const;
    int64_t NowUnixMilliseconds() const;
    // Offset of local time from UTC in seconds at the given instant.
    static int64_t LocalOffsetSeconds(int64_t unixSeconds);
};

class SystemWallClock : public WallClock {
public:
    double NowSeconds() const override;
};

// A clock that starts at a given time and moves only when told: by Set/Advance,
// and (when stepped) with the frame time.
class FakeWallClock : public WallClock {
public:
    explicit FakeWallClock(double startSeconds = 1'800'000'000.0, bool stepWithFrames = true)
        : now_(startSeconds), stepped_(stepWithFrames) {}
    double NowSeconds() const override { return now_; }
    void OnFrame(double seconds) override {
        if (stepped_) now_ += seconds;
    }
    void Set(double seconds) { now_ = seconds; }
    void Advance(double seconds) { now_ += seconds; }

private:
    double now_;
    bool stepped_;
};

}  // namespace eng
