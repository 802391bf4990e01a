/*
 * Turns amounts of money into short text by dividing by 1000 until the number is below a limit and
 * adding the suffix for the number of divisions. ACNum keeps up to two decimals and ACNumToRound
 * gives whole numbers, while GetUnit supplies the suffix for both.
 */
#include "economy/AcNumMgr.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/core/Culture.h"
#include "framework/refdata/RefUnits.h"

namespace {
// True for the largest finite double and for positive infinity; NaN compares false and passes on.
bool IsHuge(double num) { return num >= std::numeric_limits<double>::max(); }

std::string DefaultText(double num) {
    if (std::isnan(num)) return "NaN";
    if (std::isinf(num)) return num > 0 ? "Infinity" : "-Infinity";
    return eng::culture::FormatDouble(num);
}

// "##.##": at most two decimals, trailing zeros dropped.
std::string TwoDecimals(double num) {
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.2f", num);
    std::string s(buf);
    while (!s.empty() && s.back() == '0') s.pop_back();
    // "12.50" becomes "12.5" and "100.00" becomes "100": the point stops the loop above before it
    // reaches the zeros of the whole part.
    if (!s.empty() && s.back() == '.') s.pop_back();
    if (s.size() > 1 && s[0] == '0') s.erase(0, 1);
    return s;
}

// Whole text, half to even like the wallet.
std::string Whole(double num) {
    if (std::isnan(num) || std::isinf(num)) return DefaultText(num);
    return eng::culture::FormatWhole(std::nearbyint(num));
}
}  // namespace

std::string AcNumMgr::ACNum(double num, bool getFloat, int unitCount) {
    if (IsHuge(num)) return DefaultText(num);
    double limit = std::pow(10.0, unitCount);
    // Written as a negation so that NaN also takes this branch instead of entering the division
    // loop.
    if (!(num >= limit)) {
        if (!getFloat || std::isnan(num) || std::isinf(num)) return Whole(num);
        char buf[400];
        std::snprintf(buf, sizeof buf, "%.1f", num);
        return buf;
    }
    int n = 0;
    // With a limit of 1000, 1234567 is divided twice to 1.234567, which gives "1.23" and the
    // suffix for n = 2.
    do {
        num /= 1000;
        ++n;
    } while (num >= limit);
    return TwoDecimals(num) + GetUnit(n);
}

std::string AcNumMgr::ACNumToRound(double num, int unitCount) {
    if (IsHuge(num)) return DefaultText(num);
    double limit = unitCount == 3 ? 1000.0 : std::pow(10.0, unitCount);
    int n = 0;
    if (num >= limit) {
        do {
            num /= 1000;
            ++n;
        } while (num >= limit);
    }
    return Whole(num) + GetUnit(n);
}

std::string AcNumMgr::GetUnit(int units) {
    if (units < 1 || static_cast<int>(RefUnits::GetMap().size()) <= units) return "";
    const RefUnits* row = RefUnits::GetRef(units - 1);
    return row ? row->Part : "";
}

std::string AcNumMgr::GetNumToUnit(double num) {
    if (num <= 1000) return "";
    int n = 0;
    while (num > 1000) {
        num /= 1000;
        ++n;
    }
    return GetUnit(n);
}
