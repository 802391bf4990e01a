#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Number and date text in the culture "en-US", independent of the host locale.
namespace culture {

// Shortest text that reads back to the same double; exponent form ("1.5E+20", "1E-05")
// from 1e15 up and below 1e-4.
std::string FormatDouble(double value);
// Shortest round-trip text of a float; exponent form from 1e7 up.
std::string FormatFloat(float value);
// Whole-number text (format "0"): rounded, no separators, no exponent.
std::string FormatWhole(double value);

// Decimal number: optional white space, sign, digits, "." fraction, exponent.
// With allowThousands, "," is a group separator that is skipped ("1,5" reads 15).
std::optional<double> ParseDouble(std::string_view text, bool allowThousands = true);
std::optional<float> ParseFloat(std::string_view text, bool allowThousands = true);
// Integer: optional white space and sign, digits only; out of range fails.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
// "true"/"false" in any letter case.
std::optional<bool> ParseBool(std::string_view text);

struct DateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    bool operator==(const DateTime&) const = default;
};

// General date and time, "12/17/2026 12:00:00 AM".
std::string FormatGeneralDate(const DateTime& date);
std::optional<DateTime> ParseGeneralDate(std::string_view text);

// Days since 1970-01-01 of a calendar date (proleptic Gregorian).
int64_t DaysFromCivil(int year, int month, int day);
DateTime CivilFromUnix(int64_t unixSeconds);
int64_t UnixFromCivil(const DateTime& date);

// Whole seconds as "hh:mm:ss" (two digits each; hours grow past 99 as needed).
std::string FormatHms(int64_t seconds);

std::string_view Trim(std::string_view text);

}  // namespace culture
}  // namespace eng
