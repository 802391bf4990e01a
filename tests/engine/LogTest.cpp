#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"

using eng::Log;
using eng::LogCapture;

// A long line keeps its start and its end, says how long it was, and is cut between UTF-8
// characters; a line of the limit is kept whole.
TEST(LogTest, LongLinesAreCutToAReadableLengthWithTheirFullSize) {
    const std::string value(10'000'000, 'x');
    const std::string whole(Log::kMaxLineBytes, 'y');
    std::string wide;
    while (wide.size() < 3 * Log::kMaxLineBytes) wide += "\xe4\xb8\xad";  // one 3-byte character

    LogCapture log;
    Log::SetEcho(false);
    Log::Error("the stored value of \"k\" is " + value + "; ignored");
    Log::Info(whole);
    Log::Warning(wide);
    Log::SetEcho(true);
    auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 3u);

    const std::string& cut = lines[0].text;
    EXPECT_LE(cut.size(), Log::kMaxLineBytes);
    EXPECT_TRUE(cut.starts_with("the stored value of \"k\" is xxx"));
    EXPECT_TRUE(cut.ends_with("xxx; ignored"));
    EXPECT_NE(cut.find(std::to_string(value.size() + 36) + " bytes"), std::string::npos) << cut.substr(0, 100);

    EXPECT_EQ(lines[1].text, whole);

    const std::string& chars = lines[2].text;
    EXPECT_LE(chars.size(), Log::kMaxLineBytes);
    size_t note = chars.find(" [");
    ASSERT_NE(note, std::string::npos);
    EXPECT_EQ(note % 3, 0u) << "the start keeps whole characters";
    EXPECT_EQ((chars.size() - chars.rfind("] ") - 2) % 3, 0u) << "so does the end";
}
