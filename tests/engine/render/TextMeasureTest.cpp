/*
 * Checks that TextMeasure gives the same widths and finds the same glyphs as SDL_ttf, which serves
 * as the reference here. The fixture loads each face into both, in one order, so a face number
 * means the same font on either side. Two sets of texts, a fixed list and a sample of the game's
 * data, go through one comparison of every text, face and size. The rest covers embedded NULs,
 * glyph lookup by code point, and the numbering of faces that fail to open.
 */
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/MappedFile.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TextMeasure.h"

namespace {

constexpr int kSizes[] = {8, 12, 16, 20, 24, 28, 32, 40, 48, 64, 96};

// Texts that take the different ways through shaping and glyph boxes.
const std::vector<std::string>& VariedTexts() {
    // Built on the first call and shared by later ones. No entry holds a NUL, so the c_str()
    // passed to SDL_ttf carries the whole text; NULs have a test of their own.
    static const std::vector<std::string> texts = {
        "", " ", "   ", "\t", "0", "1", "62aj", "66.96T", "$0.99", "+20%", "x1", "00:00", "1,234,567.89",
        "9.99e+282", "0/0", " leading", "trailing ", "  both  ", "a  b", "AVAWAY To", "Tj LT Ta Yo WA",
        "fi fl ffi", "W.A.V.", "(!?)", "[{|}]", "\u00ab\u00bb \u201e\u201c\u201d", "\u2014 \u2013 \u2026", "#&@*_~",
        // Combining marks, also with nothing before them.
        "e\u0301", "\u0301a", "a\u0308\u0323", "\u0323", "Ti\u1EBFng Vi\u1EC7t: Kh\u00F4ng \u0111\u1EE7 ti\u1EC1n m\u1EB7t",
        "\u1EC7\u1EDF\u1EF1",
        // Thai, with marks stacked and a mark alone; the last four measure otherwise unless shaped as Thai.
        "\u0E20\u0E32\u0E29\u0E32\u0E44\u0E17\u0E22", "\u0E40\u0E07\u0E34\u0E19\u0E2A\u0E14\u0E44\u0E21\u0E48\u0E1E\u0E2D",
        "\u0E01\u0E33", "\u0E1B\u0E31\u0E48\u0E19", "\u0E1F\u0E49\u0E32", "\u0E34\u0E48", "\u0E1B\u0E34\u0E14",
        "\u0E01\u0E0D\u0E38", "\u0E02\u0E34\u0E33", "\u0E08\u0E38\u0E2C\u0E32",
        // CJK, Cyrillic, Greek, Turkish, and scripts none of the faces is set up for.
        "\u73B0\u91D1\u4E0D\u8DB3", "\u73FE\u91D1\u304C\u8DB3\u308A\u307E\u305B\u3093",
        "\uD604\uAE08\uC774 \uBD80\uC871\uD569\uB2C8\uB2E4", "\u94BB\u77F3\u4E0D\u8DB3\uFF01", "\uFF08\u5168\u89D2\uFF09",
        "\u041D\u0435\u0434\u043E\u0441\u0442\u0430\u0442\u043E\u0447\u043D\u043E \u0434\u0435\u043D\u0435\u0433",
        "\u0395\u03BB\u03BB\u03B7\u03BD\u03B9\u03BA\u03AC", "\u0130\u0131\u015E\u015F\u011E\u011F",
        "\u0645\u0631\u062D\u0628\u0627", "\u0928\u092E\u0938\u094D\u0924\u0947",
        // Emoji, unassigned and private code points, the replacement character.
        "\U0001F95A\U0001F414", "\U0001F600", "\U0010FFFD", "\uE000", "\uFFFD", "egg \U0001F95A 3",
        // Bytes that are not UTF-8: cut sequences, overlong forms, a surrogate.
        "\xff", "ab\xc3", "\xe0\x80\x80", "\xed\xa0\x80", "a\x80z",
        // Controls and invisible characters.
        "a\nb", "a\rb", "a\u200Bb", "a\u00ADb", "\uFEFFbom", "a\u200Db", "\u200B",
        "The quick brown fox jumps over the lazy dog 0123456789 times, and \u73B0\u91D1 \u0E44\u0E17\u0E22 "
        "\u041D\u0435\u0442 Vi\u1EC7t again and again until the line is long enough to wrap twice.",
    };
    return texts;
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, not an error.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Adds whole lines, or with splitTabs each tab-separated cell, after passing over the first `skip`
// lines. An empty cell between two tabs goes in as an empty text, and the set folds duplicates
// into one.
void AddLines(std::set<std::string>& texts, const std::string& file, size_t skip, bool splitTabs) {
    std::istringstream lines(file);
    std::string line;
    for (size_t n = 0; std::getline(lines, line); ++n) {
        if (n < skip) continue;
        if (!splitTabs) {
            texts.insert(line);
            continue;
        }
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, '\t');) texts.insert(cell);
    }
}

// Walks the whole tree and takes string values under a "text" key at any depth. The recursive call
// on a string or number does nothing, since neither branch matches.
void AddUiTexts(std::set<std::string>& texts, const nlohmann::json& node) {
    if (node.is_array()) {
        for (const auto& item : node) AddUiTexts(texts, item);
    } else if (node.is_object()) {
        for (const auto& [key, value] : node.items()) {
            if (key == "text" && value.is_string()) texts.insert(value.get<std::string>());
            AddUiTexts(texts, value);
        }
    }
}

// The texts the game ships: every cell of the language table, the UI layouts' texts and the
// lines of the user agreements, then every n-th of them so that about `wanted` are left.
std::vector<std::string> ShippedTexts(size_t wanted) {
    namespace fs = std::filesystem;
    const fs::path data(GAME_DATA_DIR);
    // The sorted set makes the sample repeatable: directory iteration has no fixed order, but the
    // texts come out in the same order whichever file was read first.
    std::set<std::string> texts;
    AddLines(texts, ReadFile(data / "refdata/language.txt"), 2, true);
    for (const auto& entry : fs::recursive_directory_iterator(data / "ui")) {
        if (entry.path().extension() != ".json") continue;
        // With exceptions turned off, malformed JSON parses to a discarded value, which is neither
        // array nor object and so adds no texts.
        AddUiTexts(texts, nlohmann::json::parse(ReadFile(entry.path()), nullptr, false));
    }
    for (const auto& entry : fs::directory_iterator(data / "platform")) {
        // rfind from position 0 can match only at the start, so this is a prefix test.
        if (entry.path().filename().string().rfind("UserAgreement", 0) == 0) {
            AddLines(texts, ReadFile(entry.path()), 0, false);
        }
    }
    // Integer division rounds the step down, so the sample can exceed `wanted`: for 200 wanted,
    // 1000 texts give step 5 and 200 kept, while 399 give step 1 and all 399 kept. The max keeps
    // the step from being 0, which would break the modulo below.
    const size_t step = std::max<size_t>(1, texts.size() / wanted);
    std::vector<std::string> sample;
    size_t n = 0;
    for (const auto& text : texts) {
        if (n++ % step == 0) sample.push_back(text);
    }
    return sample;
}

// The game's font chain, once opened by SDL_ttf (as the game measures today) and once handed
// to a TextMeasure over the same file bytes.
class TextMeasureTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0);
        fonts_ = std::make_unique<eng::FontLibrary>();
        // The skip returns from SetUp and the test body does not run, but TearDown still does.
        if (fonts_->empty()) GTEST_SKIP() << "fonts-noto-core, fonts-noto-cjk or fonts-dejavu-core are needed";
        for (int i = 0; i < fonts_->faceCount(); ++i) {
            const eng::FontLibrary::Face& face = fonts_->face(i);
            std::string error;
            // The mappings are kept in files_ so that the bytes handed to AddFace stay valid while
            // measure_ is in use.
            files_.push_back(eng::MappedFile::Open(face.file, error));
            ASSERT_TRUE(files_.back()) << error;
            ASSERT_TRUE(measure_->AddFace(files_.back()->data(), files_.back()->size(), face.index, face.script, error))
                << face.file << ": " << error;
        }
    }

    // The order matters: measure_ goes while the files are still mapped, and the font library goes
    // before TTF_Quit, as SDL_ttf fonts must not be closed after it.
    void TearDown() override {
        measure_.reset();
        fonts_.reset();
        TTF_Quit();
    }

    // Returns -1 when the font or the measuring fails, the same value Width gives for a face it
    // cannot use.
    int SdlWidth(int face, int size, const std::string& text) {
        int w = -1;
        int h = 0;
        TTF_Font* font = fonts_->Get(face, size);
        if (!font || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return -1;
        return w;
    }

    // Every text in every face at every size, sizes innermost so each text moves between fonts.
    void ExpectSameWidths(const std::vector<std::string>& texts) {
        int compared = 0;
        int differ = 0;
        for (const auto& text : texts) {
            for (int face = 0; face < fonts_->faceCount(); ++face) {
                for (int size : kSizes) {
                    const int want = SdlWidth(face, size, text);
                    const int got = measure_->Width(face, size, text);
                    ++compared;
                    // The count goes up only on a mismatch, and the first 20 are printed. With 25
                    // mismatches, 20 are listed and the check after the loops reports 25.
                    if (got != want && ++differ <= 20) {
                        ADD_FAILURE() << "face " << fonts_->face(face).file << " size " << size << " \"" << text
                                      << "\": " << got << ", SDL_ttf " << want;
                    }
                }
            }
        }
        EXPECT_EQ(differ, 0) << "of " << compared;
        RecordProperty("widths_compared", compared);
    }

    std::unique_ptr<eng::FontLibrary> fonts_;
    std::vector<std::unique_ptr<eng::MappedFile>> files_;
    std::unique_ptr<eng::TextMeasure> measure_ = std::make_unique<eng::TextMeasure>();
};

TEST_F(TextMeasureTest, WidthsAreSdlTtfsForVariedTexts) { ExpectSameWidths(VariedTexts()); }

TEST_F(TextMeasureTest, WidthsAreSdlTtfsForTheShippedTexts) {
    const std::vector<std::string> texts = ShippedTexts(200);
    // Guards against passing on little or no data. From 200 distinct texts up the sample holds at
    // least 200, so this fails only when 150 or fewer were found.
    ASSERT_GT(texts.size(), 150u);
    ExpectSameWidths(texts);
}

TEST_F(TextMeasureTest, AWidthEndsAtTheFirstNul) {
    // The length is given because a view made from the bare literal would stop at the NUL: 5
    // characters, the NUL and 4 more make 10.
    const std::string_view text("AV 12\0tail", 10);
    for (int size : {12, 40}) {
        EXPECT_EQ(measure_->Width(0, size, text), SdlWidth(0, size, "AV 12"));
        EXPECT_EQ(measure_->Width(0, size, std::string_view("\0x", 2)), 0);
    }
}

TEST_F(TextMeasureTest, GlyphsAreTheOnesSdlTtfFinds) {
    std::vector<char32_t> points;
    for (char32_t cp = 0; cp < 0x3100; cp += 5) points.push_back(cp);
    // Every code point of the Thai block, which the stride of 5 above only samples.
    for (char32_t cp = 0x0E00; cp < 0x0E80; ++cp) points.push_back(cp);
    for (char32_t cp = 0x4E00; cp < 0xA000; cp += 97) points.push_back(cp);
    for (char32_t cp = 0xAC00; cp < 0xD7A4; cp += 131) points.push_back(cp);
    for (char32_t cp = 0x1F300; cp < 0x1FB00; cp += 13) points.push_back(cp);
    // The last two values lie beyond U+10FFFF, the end of Unicode, and must still get the same
    // answer from both sides.
    for (char32_t cp : {0xE000u, 0xF8FFu, 0xFEFFu, 0xFFFDu, 0xFFFFu, 0x20000u, 0x10FFFFu, 0x110000u, 0xFFFFFFFFu}) {
        points.push_back(cp);
    }
    for (int face = 0; face < fonts_->faceCount(); ++face) {
        TTF_Font* font = fonts_->Get(face, 16);
        ASSERT_NE(font, nullptr);
        int differ = 0;
        for (char32_t cp : points) {
            // SDL_ttf returns a glyph index, not a flag, so it is reduced to a bool before
            // comparing.
            const bool want = TTF_GlyphIsProvided32(font, cp) != 0;
            if (measure_->HasGlyph(face, cp) != want && ++differ <= 10) {
                ADD_FAILURE() << fonts_->face(face).file << " U+" << std::hex << static_cast<uint32_t>(cp);
            }
        }
        EXPECT_EQ(differ, 0) << fonts_->face(face).file;
    }
}

// The failed face takes number 0 and the good one number 1, so a caller's face numbers do not
// shift when one font is unusable.
TEST(TextMeasureFaces, AFaceThatCannotBeOpenedKeepsItsNumber) {
    eng::TextMeasure measure;
    const std::string junk(4096, 'x');
    std::string error;
    EXPECT_FALSE(measure.AddFace(junk.data(), junk.size(), 0, "", error));
    EXPECT_FALSE(error.empty());

    eng::FontLibrary fonts;
    if (fonts.empty()) GTEST_SKIP() << "fonts-noto-core is needed";
    error.clear();
    auto file = eng::MappedFile::Open(fonts.face(0).file, error);
    ASSERT_TRUE(file) << error;
    ASSERT_TRUE(measure.AddFace(file->data(), file->size(), fonts.face(0).index, "", error)) << error;

    EXPECT_EQ(measure.Width(0, 16, "egg"), -1);
    EXPECT_FALSE(measure.HasGlyph(0, 'e'));
    EXPECT_GT(measure.Width(1, 16, "egg"), 0);
    EXPECT_TRUE(measure.HasGlyph(1, 'e'));
    // With two faces added, -1 and 2 are the numbers just outside the range on either side.
    for (int face : {-1, 2}) {
        EXPECT_EQ(measure.Width(face, 16, "egg"), -1) << face;
        EXPECT_FALSE(measure.HasGlyph(face, 'e')) << face;
    }
    // An empty text has width 0 even for a face number that gives -1 for "egg".
    EXPECT_EQ(measure.Width(2, 16, ""), 0);
}

}  // namespace
