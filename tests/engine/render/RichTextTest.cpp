/*
 * Checks how colour markup becomes coloured runs of text and how HTML colours are read. Parse is
 * given a base colour for text outside tags; Strip must drop the same tags and keep the words. The
 * runs take their colours from the same notation that the second test tries on Color::FromHtml
 * directly.
 */
#include <gtest/gtest.h>

#include "engine/render/RichText.h"

namespace {

using eng::Color;
using eng::RichText;

const Color kBase = Color::White();
const Color kGreen = Color::Rgba8(0x11, 0xca, 0x12);
const Color kPurple = Color::Rgba8(0x5B, 0x28, 0xE7);

struct Piece {
    std::string text;
    Color color;
};

TEST(RichTextTest, ColourTagsSplitTheTextIntoRuns) {
    struct Case {
        const char* input;
        std::vector<Piece> want;
    };
    const Case cases[] = {
        {"plain", {{"plain", kBase}}},
        {"a<color=#11ca12>b</color>c", {{"a", kBase}, {"b", kGreen}, {"c", kBase}}},
        {"<color=\"#11ca12\">q</color>", {{"q", kGreen}}},
        {"<color='#11ca12'>q</color>", {{"q", kGreen}}},
        {"<color=#5B28E7>x<color=#11ca12>y</color>z</color>", {{"x", kPurple}, {"y", kGreen}, {"z", kPurple}}},
        {"open <color=#11ca12>to the end", {{"open ", kBase}, {"to the end", kGreen}}},
        {"<color=red>r</color>", {{"r", Color{1, 0, 0, 1}}}},
        // Malformed tags and a stray closing tag stay as text.
        {"<color=#zz>x</color>", {{"<color=#zz>x</color>", kBase}}},
        {"a</color>b", {{"a</color>b", kBase}}},
        {"1 < 2 <b>", {{"1 < 2 <b>", kBase}}},
        {"<color=#11ca12></color>", {}},
    };
    for (const auto& c : cases) {
        auto runs = RichText::Parse(c.input, kBase);
        // Stops here on a mismatch, because the loop below indexes want by the number of runs.
        ASSERT_EQ(runs.size(), c.want.size()) << c.input;
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.want[i].text) << c.input;
            EXPECT_EQ(runs[i].color, c.want[i].color) << c.input;
        }
    }
    EXPECT_EQ(RichText::Strip("Reward: <color=#11ca12>x2</color>"), "Reward: x2");
}

TEST(RichTextTest, HtmlColoursParseInEveryLength) {
    Color c;
    EXPECT_TRUE(Color::FromHtml("#11ca12", c));
    EXPECT_EQ(c, kGreen);
    EXPECT_TRUE(Color::FromHtml("#11ca1280", c));
    // Eight digits carry alpha in the last pair; with six or three, the colour comes out opaque.
    EXPECT_EQ(c.A8(), 0x80);
    EXPECT_TRUE(Color::FromHtml("#f00", c));
    EXPECT_EQ(c, (Color{1, 0, 0, 1}));
    // Rejected are an empty text, a lone '#', five digits, a missing '#', digits that are not
    // hexadecimal and an unknown name.
    for (const char* bad : {"", "#", "#12345", "11ca12", "#gg0000", "notacolour"}) {
        EXPECT_FALSE(Color::FromHtml(bad, c)) << bad;
    }
}

}  // namespace
