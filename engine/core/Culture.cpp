/*
 * Turns numbers, truth values and dates into text and back by fixed rules. Number formatting
 * splits a value into its shortest digits and an exponent, then places the point; number parsing
 * trims the text, checks it character by character and returns nullopt unless all of it fits.
 * Dates go through a count of days since 1970, worked out in years that start in March so that the
 * leap day falls last. ParseGeneralDate makes that round trip to catch days a month does not have.
 */
#include "engine/core/Culture.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace eng::culture {

namespace {

// A fixed set, since std::isspace would follow the host locale.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Shortest digits and decimal exponent of a finite, non-zero value.
template <typename T>
void ShortestDigits(T value, std::string& digits, int& exponent) {
    char buf[64];
    // Without a precision, to_chars writes the fewest digits that read back to the same value:
    // 1500 gives "1.5e+03", so digits is "15" and exponent 3.
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    std::string_view s(buf, res.ptr - buf);
    auto e = s.find('e');
    std::string_view mantissa = s.substr(0, e);
    exponent = std::atoi(std::string(s.substr(e + 1)).c_str());
    digits.clear();
    for (char c : mantissa) {
        if (c >= '0' && c <= '9') digits += c;
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

template <typename T>
std::string FormatShortest(T value, int scientificFrom) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Catches negative zero too, which therefore loses its sign; ShortestDigits relies on never
    // seeing zero.
    if (value == 0) return "0";
    std::string out;
    if (value < 0) {
        out += '-';
        value = -value;
    }
    std::string digits;
    int exp = 0;
    ShortestDigits(value, digits, exp);
    if (exp >= scientificFrom || exp < -4) {
        out += digits[0];
        if (digits.size() > 1) {
            out += '.';
            out += digits.substr(1);
        }
        char e[16];
        std::snprintf(e, sizeof e, "E%c%02d", exp < 0 ? '-' : '+', exp < 0 ? -exp : exp);
        out += e;
        return out;
    }
    if (exp < 0) {
        out += "0.";
        // The point sits -exp places left of the first digit's own place: 0.00015 has exp -4 and
        // digits "15", so three zeros go in after "0.".
        out.append(static_cast<size_t>(-exp - 1), '0');
        out += digits;
        return out;
    }
    // An exponent of n means n + 1 digits before the point. 1500 has digits "15" and intLen 4, so
    // two zeros are added; 12.5 has "125" and intLen 2, so the point goes inside.
    size_t intLen = static_cast<size_t>(exp) + 1;
    if (digits.size() <= intLen) {
        out += digits;
        out.append(intLen - digits.size(), '0');
    } else {
        out += digits.substr(0, intLen);
        out += '.';
        out += digits.substr(intLen);
    }
    return out;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && IsSpace(text[b])) ++b;
    while (e > b && IsSpace(text[e - 1])) --e;
    return text.substr(b, e - b);
}

std::string FormatDouble(double value) { return FormatShortest(value, 15); }
std::string FormatFloat(float value) { return FormatShortest(value, 7); }

std::string FormatWhole(double value) {
    if (!std::isfinite(value)) return FormatDouble(value);
    char buf[400];
    // std::round takes halves away from zero, so 2.5 gives "3", where "%.0f" alone would give "2".
    // The buffer holds the largest double, 309 digits and a sign.
    std::snprintf(buf, sizeof buf, "%.0f", std::round(value));
    std::string s(buf);
    // A value such as -0.4 rounds to negative zero.
    if (s == "-0") s = "0";
    return s;
}

std::optional<double> ParseDouble(std::string_view text, bool allowThousands) {
    std::string_view s = Trim(text);
    std::string clean;
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) clean += s[i++];
    bool anyDigit = false;
    // A comma counts only after a digit and before the point, so ",5" and "1.2,3" fail. Group
    // sizes are not checked.
    while (i < s.size() && ((s[i] >= '0' && s[i] <= '9') || (allowThousands && s[i] == ',' && anyDigit))) {
        if (s[i] != ',') {
            clean += s[i];
            anyDigit = true;
        }
        ++i;
    }
    if (i < s.size() && s[i] == '.') {
        clean += s[i++];
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            clean += s[i++];
            anyDigit = true;
        }
    }
    // Digits on one side of the point are enough: "5." and ".5" pass, a lone "." or sign does not.
    if (!anyDigit) return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        std::string expPart = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) expPart += s[j++];
        size_t digitsStart = j;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9') expPart += s[j++];
        // An exponent mark needs at least one digit after it, so "1e" and "1e+" fail.
        if (j == digitsStart) return std::nullopt;
        clean += expPart;
        i = j;
    }
    if (i != s.size()) return std::nullopt;
    const char* begin = clean.c_str();
    // from_chars accepts a leading minus but not a plus.
    if (*begin == '+') ++begin;
    double value = 0;
    auto res = std::from_chars(begin, clean.c_str() + clean.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        // Overflow reads as infinity, underflow as zero, as the culture's parser does.
        value = std::strtod(begin, nullptr);
    } else if (res.ec != std::errc()) {
        return std::nullopt;
    }
    return value;
}

std::optional<float> ParseFloat(std::string_view text, bool allowThousands) {
    auto d = ParseDouble(text, allowThousands);
    if (!d) return std::nullopt;
    return static_cast<float>(*d);
}

std::optional<int64_t> ParseInt64(std::string_view text) {
    std::string_view s = Trim(text);
    if (s.empty()) return std::nullopt;
    bool neg = false;
    size_t i = 0;
    if (s[0] == '+' || s[0] == '-') {
        neg = s[0] == '-';
        i = 1;
    }
    if (i == s.size()) return std::nullopt;
    uint64_t v = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return std::nullopt;
        // Checked before the step, so a long run of digits cannot wrap round.
        constexpr uint64_t limit = static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) + 1;
        uint64_t digit = static_cast<uint64_t>(s[i] - '0');
        // The limit is 2^63, one above the largest int64_t, so that the smallest one can be read.
        // With v at 922337203685477580 a digit 8 just reaches it, and a digit 9 is refused.
        if (v > (limit - digit) / 10) return std::nullopt;
        v = v * 10 + digit;
    }
    // A magnitude of exactly 2^63 is valid only with a minus sign.
    if (!neg && v > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return std::nullopt;
    // Negating while still unsigned avoids the signed overflow that 2^63 would cause.
    return neg ? static_cast<int64_t>(0 - v) : static_cast<int64_t>(v);
}

std::optional<int> ParseInt(std::string_view text) {
    auto v = ParseInt64(text);
    if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(*v);
}

std::optional<bool> ParseBool(std::string_view text) {
    std::string_view s = Trim(text);
    auto eq = [&](std::string_view word) {
        if (s.size() != word.size()) return false;
        for (size_t i = 0; i < s.size(); ++i) {
            char c = s[i];
            // Only the input is lowered, so the word compared with must be in lower case.
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != word[i]) return false;
        }
        return true;
    };
    if (eq("true")) return true;
    if (eq("false")) return false;
    return std::nullopt;
}

int64_t DaysFromCivil(int y, int m, int d) {
    // January and February count as months 10 and 11 of the year before.
    y -= m <= 2;
    // Division cuts toward zero, so negative years are shifted first to round down: year -1 falls
    // in era -1. Each era is 400 years, or 146097 days.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the year from March 1 as 0; the 153 / 5 term yields the month starts, so January 1 is
    // (1530 + 2) / 5 = 306.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 is the number of days from March 1 of year 0 to 1970-01-01, which makes that date
    // come out as 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

DateTime CivilFromUnix(int64_t t) {
    // Rounds down before 1970 as well, so secs stays within 0 to 86399: t = -1 gives day -1 and
    // 86399 seconds, which is 23:59:59 on December 31, 1969.
    int64_t days = t >= 0 ? t / 86400 : -((-t + 86399) / 86400);
    int64_t secs = t - days * 86400;
    int64_t z = days + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days passed so far in the era, so that dividing by 365 gives the year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Reverses the month formula of DaysFromCivil; mp is 0 for March and 11 for February.
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    DateTime out;
    // January and February belong to the next calendar year.
    out.year = static_cast<int>(y + (m <= 2));
    out.month = static_cast<int>(m);
    out.day = static_cast<int>(d);
    out.hour = static_cast<int>(secs / 3600);
    out.minute = static_cast<int>(secs / 60 % 60);
    out.second = static_cast<int>(secs % 60);
    return out;
}

int64_t UnixFromCivil(const DateTime& d) {
    // Fields are not range-checked: an excess carries over, so hour 24 equals midnight of the next
    // day.
    return DaysFromCivil(d.year, d.month, d.day) * 86400 + d.hour * 3600 + d.minute * 60 + d.second;
}

std::string FormatGeneralDate(const DateTime& d) {
    // Hours 0 and 12 both show as 12, told apart by AM and PM; 13 shows as 1 PM.
    int h12 = d.hour % 12;
    if (h12 == 0) h12 = 12;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%d/%d/%d %d:%02d:%02d %s", d.month, d.day, d.year, h12, d.minute, d.second,
                  d.hour < 12 ? "AM" : "PM");
    return buf;
}

std::string FormatHms(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld:%02d:%02d", static_cast<long long>(seconds / 3600),
                  static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    return buf;
}

std::optional<DateTime> ParseGeneralDate(std::string_view text) {
    std::string s(Trim(text));
    DateTime d;
    char ampm[3] = {0};
    int n = std::sscanf(s.c_str(), "%d/%d/%d %d:%d:%d %2s", &d.month, &d.day, &d.year, &d.hour, &d.minute, &d.second,
                        ampm);
    // A date alone means midnight; a time given in part, four to six fields, is refused.
    if (n == 3) {
        d.hour = d.minute = d.second = 0;
    } else if (n != 7) {
        return std::nullopt;
    } else {
        std::string tt(ampm);
        if (d.hour < 1 || d.hour > 12) return std::nullopt;
        if (tt == "AM" || tt == "am") {
            // 12 AM is hour 0, while 12 PM stays 12.
            if (d.hour == 12) d.hour = 0;
        } else if (tt == "PM" || tt == "pm") {
            if (d.hour != 12) d.hour += 12;
        } else {
            return std::nullopt;
        }
    }
    if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > 31 || d.minute > 59 || d.second > 59 || d.minute < 0 ||
        d.second < 0)
        return std::nullopt;
    // A day past the month's end carries into the next month: 2/30/2023 comes back as March 2, and
    // 2 differs from 30.
    if (CivilFromUnix(UnixFromCivil(d)).day != d.day) return std::nullopt;
    return d;
}

}  // namespace eng::culture
