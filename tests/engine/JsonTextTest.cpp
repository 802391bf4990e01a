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

// What the parser makes of a document is what it makes of it without its whitespace.
TEST(JsonTextTest, DroppingWhitespaceKeepsWhatTheDocumentSays) {
    struct Case {
        std::string text;
        std::string compact;
    } cases[] = {
        {"{\n  \"a\" : [ 1 ,\t2.5e3 , true, null ]\r\n}\n", R"({"a":[1,2.5e3,true,null]})"},
        {R"([ "a b" , " \" x \\" , "\\" ])", R"(["a b"," \" x \\","\\"])"},  // escapes end no string early
        {"[1 2]", "[1 2]"},  // values that only a space parts stay apart, and the document broken
        {"[tru e, -1 .5]", "[tru e,-1 .5]"},
        {"  ", ""},
        {"[ \"a b", "[\"a b"},       // a string the document never closes runs to its end
        {"[ \"a\\", "[\"a\\"},  // as does one whose last character is an escape
    };
    for (const auto& c : cases) {
        std::string compact = eng::WithoutJsonWhitespace(c.text);
        EXPECT_EQ(compact, c.compact) << c.text;
        auto before = nlohmann::json::parse(c.text, nullptr, false);
        auto after = nlohmann::json::parse(compact, nullptr, false);
        EXPECT_EQ(before.is_discarded(), after.is_discarded()) << c.text;
        if (!before.is_discarded()) EXPECT_EQ(before, after) << c.text;
    }
}

}  // namespace
