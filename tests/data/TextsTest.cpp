/*
 * Collects the texts to be translated from four sources and looks them up in the language table,
 * reading the files directly and without the game's own loaders. The sources are the UI templates,
 * string literals in the C++ code, names built from enumerations, and table columns. Each source
 * yields a map from key to the place it was found, the maps are merged, and the test lists the
 * keys with an empty or absent cell. The code is scanned as plain text, so new localising calls,
 * folders or table columns must be added to the lists at the top.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "framework/refdata/AnimalType.h"
#include "live/randomegg/RandomEggRare.h"
#include "match3/gui/Match3GameItemWindow.h"

// Every text the game localises has its translation in every language column of the language
// table: the keys of the templates' localised labels, the keys the code hands to the localising
// calls, the names it looks up by an enumeration member, and the table texts it shows.
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kData = GAME_DATA_DIR;
// The source folders lie beside the data folder. GAME_DATA_DIR must come without a trailing slash,
// as parent_path would then just strip the slash and give the data folder itself.
const fs::path kSource = fs::path(GAME_DATA_DIR).parent_path();

// Texts the game shows as they stand, never as a key.
const std::set<std::string> kNotLocalised = {
    "Level {0}",  // egg match's level caption
};
// Table columns shown as they stand: the shop's time-warp and boost labels.
const std::set<std::string> kColumnsNotLocalised = {"shop.Desc"};

// Table columns whose cells the code shows as keys.
const char* const kTableTexts[] = {
    "achievement.Desc", "ceo.Name",       "ceo.Desc",           "ceo.BuildingName", "ceoskill.Desc",
    "farmanimal.Desc",  "managercard.Name", "managercard.Rarity", "managercardskill.Desc", "mission.Desc",
    "seasonchallenge.Desc", "shoppackage.Name", "tipgift.Desc", "tipguide.Desc", "tipnews.Title",
    "tipnews.Desc",     "upgrade.Name",   "upgrade.Desc",       "world.MapName",    "shop.Desc",
};

// The localising calls and which argument holds the key.
struct Call {
    // Written as it stands in the code, with its qualifier where one is listed; the search adds
    // the opening bracket, so ShowTip does not match ShowTipWithWindow.
    const char* name;
    // Counted from 0: the key of Util::SetText is its second argument.
    int keyArgument;
};
const Call kCalls[] = {
    {"Util::SetText", 1},  {"ShowTip", 0},    {"ShowTipWithWindow", 1}, {"RefLanguage::GetValue", 0},
    {"GetValueParam", 0},  {"WithAnimal", 0}, {"EventText::Tip", 0},    {"ShowToast", 0},
    {"ShowResult", 0},     {"ReadOnlySaveNotice", 0},
};
// Folders searched for calls, relative to the source root. The directory walk throws if one of
// them doesn't exist, so a renamed folder must be changed here too.
const char* const kGameFolders[] = {"app", "economy", "farm", "framework", "live", "mainui", "match3", "minigames", "platform"};

using Keys = std::map<std::string, std::string>;  // key -> where it was found

// A file that can't be opened gives an empty string; callers notice it through missing columns or
// failed parsing.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream in(line);
    std::string cell;
    while (std::getline(in, cell, '\t')) cells.push_back(cell);
    // getline yields no cell after a final tab. For "a", tab, "b", tab it gives two cells, and
    // this line adds the empty third, so that cells stay in step with the columns.
    if (!line.empty() && line.back() == '\t') cells.emplace_back();
    return cells;
}

// A table as its column names and rows; the first two lines are the header.
struct Table {
    std::vector<std::string> columns;
    // Rows may be shorter than the header, so an index must be checked before use.
    std::vector<std::vector<std::string>> rows;
};

Table ReadTable(const std::string& name) {
    Table table;
    std::stringstream in(ReadFile(kData / "refdata" / (name + ".txt")));
    std::string line;
    for (int n = 0; std::getline(in, line); ++n) {
        if (n == 1) table.columns = SplitTabs(line);
        if (n >= 2) table.rows.push_back(SplitTabs(line));
    }
    return table;
}

// Tells words from mere formats: "{0}/{1}" has no letters outside its placeholders and needs no
// translation, "Lv {0}" does. After an unclosed brace the rest is ignored.
bool HasLetters(const std::string& text) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{') {  // a placeholder is no word
            i = text.find('}', i);
            if (i == std::string::npos) return false;
            continue;
        }
        if (std::isalpha(static_cast<unsigned char>(text[i]))) return true;
    }
    return false;
}

// Walks a template's node tree and adds the key of each node with a LangProxy component. The path
// grows on the way down, so a report shows where in the window the text stands.
void TemplateKeys(const json& node, const std::string& where, Keys& keys) {
    std::string text, key;
    bool localised = false;
    for (const json& component : node.value("components", json::array())) {
        std::string type = component.value("type", "");
        if (type == "Text") text = component.value("text", "");
        if (type == "LangProxy") {
            localised = true;
            key = component.value("key", "");
        }
    }
    std::string path = where + "/" + node.value("name", "");
    // The proxy's own key wins, and without one the label's text is the key. The decision waits
    // until the loop is over because the two components may come in either order.
    if (localised && !(key.empty() ? text : key).empty()) keys.emplace(key.empty() ? text : key, path);
    for (const json& child : node.value("children", json::array())) TemplateKeys(child, path, keys);
}

Keys AllTemplateKeys() {
    Keys keys;
    for (const auto& entry : fs::recursive_directory_iterator(kData / "ui")) {
        if (entry.path().extension() != ".json" || entry.path().filename() == "theme.json") continue;
        // With exceptions turned off a broken file gives a discarded value, so it is reported by
        // path and the walk goes on.
        json doc = json::parse(ReadFile(entry.path()), nullptr, false);
        EXPECT_FALSE(doc.is_discarded()) << entry.path();
        if (!doc.is_discarded()) TemplateKeys(doc, entry.path().filename().string(), keys);
    }
    return keys;
}

// The text of a string literal starting at s[at] (a quote); `at` ends after it.
std::string ReadLiteral(const std::string& s, size_t& at) {
    std::string text;
    for (++at; at < s.size() && s[at] != '"'; ++at) {
        // A backslash takes the next character with it, so an escaped quote doesn't end the
        // literal.
        if (s[at] != '\\' || at + 1 >= s.size()) {
            text += s[at];
            continue;
        }
        char next = s[++at];
        text += next == 'n' ? '\n' : next;
    }
    ++at;
    return text;
}

// The string literals in each top-level argument of the call whose '(' is at s[at].
std::vector<std::vector<std::string>> ArgumentLiterals(const std::string& s, size_t at) {
    // Starts with one empty argument, and a comma outside inner brackets opens the next. For (ok ?
    // "A" : "B", 2) the result is {A, B} and an empty list.
    std::vector<std::vector<std::string>> args(1);
    int depth = 0;
    for (++at; at < s.size();) {
        char c = s[at];
        if (c == '"') {
            args.back().push_back(ReadLiteral(s, at));
            continue;
        }
        if (c == '\'') {  // a character literal, perhaps an escaped one
            // Skips 3 characters for a plain literal and 4 for an escaped one, so that a quote,
            // comma or bracket inside it isn't taken for code.
            at += s[at + 1] == '\\' ? 4 : 3;
            continue;
        }
        if (c == '(' || c == '{' || c == '[') ++depth;
        // Inner brackets close at a depth of 1 or more and just lower it; the bracket that meets
        // depth 0 is the call's own and ends the scan.
        if ((c == ')' || c == '}' || c == ']') && depth-- == 0) break;
        if (c == ',' && depth == 0) args.emplace_back();
        ++at;
    }
    return args;
}

// Keeps a longer identifier that merely ends in the name from matching: MyShowTip is refused,
// while tips.ShowTip and Tips::ShowTip pass.
bool NameStartsAt(const std::string& s, size_t at) {
    return at == 0 || !(std::isalnum(static_cast<unsigned char>(s[at - 1])) || s[at - 1] == '_');
}

Keys CodeKeys() {
    Keys keys;
    for (const char* folder : kGameFolders) {
        for (const auto& entry : fs::recursive_directory_iterator(kSource / folder)) {
            if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
            std::string s = ReadFile(entry.path());
            for (const Call& call : kCalls) {
                std::string name = std::string(call.name) + "(";
                for (size_t at = s.find(name); at != std::string::npos; at = s.find(name, at + 1)) {
                    if (!NameStartsAt(s, at)) continue;
                    // The name includes its bracket, so the last character of the match is the
                    // bracket that ArgumentLiterals expects.
                    auto args = ArgumentLiterals(s, at + name.size() - 1);
                    if (static_cast<int>(args.size()) <= call.keyArgument) continue;
                    // An argument may hold several literals, as in a conditional expression, and
                    // each becomes a key. An argument without literals adds none.
                    for (const std::string& key : args[call.keyArgument]) {
                        keys.emplace(key, fs::relative(entry.path(), kSource).string());
                    }
                }
            }
        }
    }
    return keys;
}

// Takes the names from EnumTraits, so a new member of the enumeration needs a translation without
// a change here.
template <typename E>
void MemberNames(Keys& keys) {
    for (const auto& [member, name] : EnumTraits<E>::members) keys.emplace(std::string(name), EnumTraits<E>::name);
}

// Keys the code makes from a member's name or picks by a switch.
Keys BuiltKeys() {
    Keys keys;
    MemberNames<AnimalType>(keys);
    MemberNames<RandomEggRare>(keys);
    // Listed by hand: a further boost type with its own description has to be added.
    for (SSBoostType type : {SSBoostType::ExtraMoves, SSBoostType::ExtraTime, SSBoostType::Bomb, SSBoostType::FreeMove,
                             SSBoostType::ExplodeArea}) {
        keys.emplace(Match3GameItemWindow::DescriptionKey(type), "Match3GameItemWindow::DescriptionKey");
    }
    for (const char* word : {"egg", "milk", "wool", "Common", "Rare", "Epic"}) keys.emplace(word, "names of products and rarities");
    return keys;
}

Keys TableKeys() {
    Keys keys;
    for (const char* text : kTableTexts) {
        std::string spec = text;
        // An exclusion beats the list above: shop.Desc stands in both and is skipped.
        if (kColumnsNotLocalised.count(spec)) continue;
        // Splits at the dot: "mission.Desc" becomes table mission and column Desc.
        std::string name = spec.substr(0, spec.find('.')), column = spec.substr(spec.find('.') + 1);
        Table table = ReadTable(name);
        auto at = std::find(table.columns.begin(), table.columns.end(), column);
        EXPECT_NE(at, table.columns.end()) << spec << " is no column";
        if (at == table.columns.end()) continue;
        size_t index = at - table.columns.begin();
        for (const auto& row : table.rows) {
            if (index < row.size() && !row[index].empty()) keys.emplace(row[index], spec);
        }
    }
    return keys;
}

TEST(Texts, EveryLocalisedTextHasATranslationInEveryLanguage) {
    Table languages = ReadTable("language");
    ASSERT_EQ(languages.columns.size(), 15u);
    std::map<std::string, std::vector<std::string>> rows;
    // The first cell is the key. at() throws on an empty row, so a blank line in the language
    // table fails the test, and a repeated key keeps its last row.
    for (const auto& row : languages.rows) rows[row.at(0)] = row;

    Keys keys = AllTemplateKeys();
    // insert leaves existing keys alone, so a text found in several sources is reported with its
    // template first.
    for (const Keys& more : {CodeKeys(), BuiltKeys(), TableKeys()}) keys.insert(more.begin(), more.end());
    // Guards against passing with little to check, for example when the patterns no longer match
    // the code.
    ASSERT_GT(keys.size(), 300u) << "the walk found too few texts";

    std::vector<std::string> missing;
    for (const auto& [key, where] : keys) {
        if (!HasLetters(key) || kNotLocalised.count(key)) continue;
        auto row = rows.find(key);
        std::string gaps;
        for (size_t c = 1; c < languages.columns.size(); ++c) {
            // The order of the conditions matters: a missing row is caught before it is read, and
            // then counts as a gap in each language. Column 0 is the key, so the loop starts at 1.
            if (row == rows.end() || c >= row->second.size() || row->second[c].empty()) gaps += " " + languages.columns[c];
        }
        if (!gaps.empty()) missing.push_back("\"" + key + "\" (" + where + "):" + gaps);
    }
    std::string report;
    for (const auto& line : missing) report += line + "\n";
    EXPECT_TRUE(missing.empty()) << missing.size() << " texts lack a translation:\n" << report;
}

}  // namespace
