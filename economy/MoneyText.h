#pragma once
#include <string>

// The short money text of a figure (AcNumMgr::ACNum with three digits before a unit),
// formatted again only when what it shows changes: a coin figure rises by every product,
// its text far less often.
class MoneyText {
public:
    const std::string& Of(double value);

private:
    // What the text shows of a figure: its step of units and its rounded digits.
    struct Shown {
        int units = 0;
        double digits = 0;
        bool operator==(const Shown& other) const;
    };
    // Nothing where the text is a rare one (NaN, infinity) or the rounding too close to call.
    static bool ShownOf(double value, Shown& shown);

    bool known_ = false;  // text_ shows shown_
    Shown shown_;
    std::string text_;
};
