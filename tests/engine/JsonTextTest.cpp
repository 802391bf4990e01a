#include <gtest/gtest.h>

#include "engine/json/JsonText.h"

namespace {

TEST(JsonTextTest, SingleQuotedDocumentsParse) {
    struct Case {
        const char* text;
        const char* key;
        const char* value;
    };
    Case cases[] = {
        {"{'a':'b'}", "a", "b"},
        {R"({'a':'say "hi"'})", "a", "say \"hi\""},
        {R"({'a':'it\'s'})", "a", "it's"},
        {R"({"a":"don't"})", "a", "don't"},  // a single quote inside a double-quoted string stays
        {R"({'a':'x\ny'})", "a", "x\ny"},
    };
    for (auto& c : cases) {
        std::string error;
        auto doc = eng::ParseJson(c.text, &error);
        ASSERT_TRUE(doc) << c.text << ": " << error;
        EXPECT_EQ((*doc)[c.key].get<std::string>(), c.value) << c.text;
    }
}

TEST(JsonTextTest, BrokenDocumentGivesAnError) {
    std::string error;
    EXPECT_FALSE(eng::ParseJson("{'a':", &error));
    EXPECT_FALSE(error.empty());
}

TEST(JsonTextTest, HashCommentsRunToTheEndOfTheirLine) {
    EXPECT_EQ(eng::StripHashComments("a # one\nb#two\r\nc"), "a \nb\r\nc");
    EXPECT_EQ(eng::StripHashComments("'x#y'"), "'x");
}

}  // namespace
