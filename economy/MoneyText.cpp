#include "economy/MoneyText.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "economy/AcNumMgr.h"

bool MoneyText::Shown::operator==(const Shown& other) const {
    // Bitwise: a whole -0 and 0 may read differently.
    return units == other.units && std::bit_cast<uint64_t>(digits) == std::bit_cast<uint64_t>(other.digits);
}

// Follows ACNum: below 1000 the figure rounded to a whole; from there the figure in its step of
// 1000s, printed to two decimals.
bool MoneyText::ShownOf(double value, Shown& shown) {
    if (std::isnan(value) || value >= std::numeric_limits<double>::max() || value == -INFINITY) return false;
    if (!(value >= 1000)) {
        shown = {0, std::nearbyint(value)};
        return true;
    }
    int units = 0;
    do {
        value /= 1000;
        ++units;
    } while (value >= 1000);
    double hundredths = value * 100;
    double digits = std::nearbyint(hundredths);
    // Well inside a rounding step, the printed digits are these whatever the last bits of value.
    if (std::abs(hundredths - digits) > 0.49) return false;
    shown = {units, digits};
    return true;
}

const std::string& MoneyText::Of(double value) {
    Shown shown;
    bool known = ShownOf(value, shown);
    if (known && known_ && shown == shown_) return text_;
    text_ = AcNumMgr::ACNum(value, false, 3);
    known_ = known;
    shown_ = shown;
    return text_;
}
