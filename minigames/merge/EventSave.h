#pragma once
#include <cstdint>
#include <string>

#include "framework/bus/SendType.h"

// The stored state both timed events keep under their key prefix ("MG_", "CB_"): their own
// coin, the UTC midnight that starts the current phase, completion, the id of level 1 and the
// next guide step. Every setter writes its key at once.
class EventSave {
public:
    EventSave(std::string prefix, SendType coinChange, double defaultCoin);

    // Reads every key; a text that does not parse reads as 0.
    void Load();
    double Coin() const { return m_coin; }
    // Rounds half to even, writes the key and posts the coin message.
    void SetCoin(double value);
    // Adds without rounding or writing; only the message is posted.
    void AddCoin(double value);
    int64_t StartTime() const { return m_startTime; }
    void SetStartTime(int64_t value);
    bool IsComplete() const { return m_isComplete; }
    void SetIsComplete(bool value);
    int StartID() const { return m_startID; }
    void SetStartID(int value);
    int GuideID() const { return m_guideID; }
    void SetGuideID(int value);
    // Passes the guide step when it is the next one; true when it did.
    bool PassGuide(int step);

    double defaultCoin = 0;

private:
    std::string Key(const char* name) const { return prefix_ + name; }

    std::string prefix_;
    SendType coinChange_;
    double m_coin = 0;
    int64_t m_startTime = 0;
    bool m_isComplete = false;
    int m_startID = 0;
    int m_guideID = 1;
};
