/*
 * Checks the text forms of numbers, booleans and dates, which must not depend on the locale of the
 * host. Values are formatted and parsed back where both ways exist, and bad or oversized text must
 * give an empty optional.
 */
#include <gtest/gtest.h>

#include <limits>

#include <clocale>
#include <cmath>

#include "engine/core/Culture.h"

namespace culture = eng::culture;

TEST(CultureTest, DoublesUseTheShortestRoundTripTextWithExponentFormForLargeAndTinyValues) {
    // The pairs sit on the limits of the plain form: 15 digits are written out while 1e15 takes an
    // exponent, and 0.0001 is plain while 0.00001 is not.
    struct Case {
        double value;
        const char* text;
    } cases[] = {{0, "0"},          {1.5, "1.5"},           {-2, "-2"},          {123456789012345, "123456789012345"},
                 {1e15, "1E+15"},   {1.5e20, "1.5E+20"},    {0.0001, "0.0001"},  {0.00001, "1E-05"},
                 {0.1, "0.1"},      {1234.5678, "1234.5678"}};
    for (auto& c : cases) {
        EXPECT_EQ(culture::FormatDouble(c.value), c.text);
        // None of the values is -1, so a failed parse shows up as a mismatch.
        EXPECT_EQ(culture::ParseDouble(c.text).value_or(-1), c.value) << c.text;
    }
    // Widened to double, 0.666f would show extra digits, so floats need their own shortest form.
    EXPECT_EQ(culture::FormatFloat(0.666f), "0.666");
    EXPECT_EQ(culture::FormatWhole(2.0), "2");
    EXPECT_EQ(culture::FormatWhole(1e20), "100000000000000000000");
}

TEST(CultureTest, ParsingFollowsTheEnUsRulesWhateverTheHostLocale) {
    std::setlocale(LC_ALL, "de_DE.UTF-8");  // a decimal-comma locale, when installed
    EXPECT_EQ(culture::ParseDouble("1,5").value_or(-1), 15);  // "," groups digits
    EXPECT_FALSE(culture::ParseDouble("0,5", false));
    EXPECT_EQ(culture::ParseDouble(" 2.5 ").value_or(-1), 2.5);
    EXPECT_EQ(culture::FormatDouble(2.5), "2.5");
    EXPECT_FALSE(culture::ParseDouble("abc"));
    EXPECT_FALSE(culture::ParseDouble(""));
    EXPECT_FALSE(culture::ParseDouble("1e"));
    // Too large a double becomes infinity, whereas integers out of range are refused.
    EXPECT_TRUE(std::isinf(culture::ParseDouble("1e400").value_or(0)));
    EXPECT_EQ(culture::ParseInt(" -7").value_or(0), -7);
    EXPECT_FALSE(culture::ParseInt("2.5"));
    EXPECT_FALSE(culture::ParseInt("99999999999"));
    EXPECT_EQ(culture::ParseInt64("-9223372036854775808").value_or(0), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(culture::ParseInt64("9223372036854775807").value_or(0), std::numeric_limits<int64_t>::max());
    // The outer two are one past the limits. The middle one is 2^64 + 5, which would come out as 5
    // if it wrapped.
    for (const char* wide : {"9223372036854775808", "18446744073709551621", "-9223372036854775809"}) {
        EXPECT_FALSE(culture::ParseInt64(wide)) << wide;
    }
    EXPECT_EQ(culture::ParseBool("TRUE"), true);
    EXPECT_FALSE(culture::ParseBool("yes"));
    // The locale belongs to the whole process and would reach later tests.
    std::setlocale(LC_ALL, "C");
}

TEST(CultureTest, GeneralDatesRoundTrip) {
    culture::DateTime midnight{2026, 12, 17, 0, 0, 0};
    EXPECT_EQ(culture::FormatGeneralDate(midnight), "12/17/2026 12:00:00 AM");
    EXPECT_EQ(culture::FormatGeneralDate({2026, 1, 5, 13, 4, 9}), "1/5/2026 1:04:09 PM");
    EXPECT_EQ(culture::ParseGeneralDate("12/17/2026 12:00:00 AM"), midnight);
    EXPECT_EQ(culture::ParseGeneralDate("1/5/2026 12:30:00 PM")->hour, 12);
    // Well formed, but February has no such day.
    EXPECT_FALSE(culture::ParseGeneralDate("2/30/2026 1:00:00 AM"));
    EXPECT_FALSE(culture::ParseGeneralDate("garbage"));
    EXPECT_EQ(culture::CivilFromUnix(culture::UnixFromCivil(midnight)), midnight);
}
