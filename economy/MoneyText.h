#pragma once
#include <cstdint>
#include <string>

// The short money text of a figure (AcNumMgr::ACNum with three digits before a unit),
// formatted again only when the figure changes.
class MoneyText {
public:
    const std::string& Of(double value);

private:
    bool made_ = false;
    uint64_t bits_ = 0;  // the figure's bits: -0 and 0 read differently, NaN matches itself
    std::string text_;
};
