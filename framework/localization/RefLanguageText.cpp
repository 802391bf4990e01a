/*
 * Turns a language key into display text. GetValue finds the key's row, picks the cell for the
 * current language through kColumns and converts its line breaks; GetValueParam then fills in the
 * arguments. Missing rows and empty cells both fall back to the key, in different forms.
 */
#include "framework/refdata/RefLanguage.h"

#include <algorithm>

#include "framework/sound/SettingsMgr.h"

namespace {

using eng::SystemLanguage;

// The English text is the key, with an underscore that joins the key's words shown as a space.
std::string EnglishText(const std::string& key) {
    // "Play_Now" becomes "Play Now".
    std::string text = key;
    std::replace(text.begin(), text.end(), '_', ' ');
    return text;
}

// The language table's column of each language; every other language reads the Key column.
struct LanguageColumn {
    SystemLanguage language;
    const char* name;
    // Pointer to the string member of RefLanguage that holds this language's text, read with
    // row.*cell.
    std::string RefLanguage::*cell;
};
// Chinese and ChineseSimplified share the CN cell. A further language needs an entry here, or it
// shows the English text.
constexpr LanguageColumn kColumns[] = {
    {SystemLanguage::Chinese, "CN", &RefLanguage::CN},
    {SystemLanguage::ChineseSimplified, "CN", &RefLanguage::CN},
    {SystemLanguage::ChineseTraditional, "ZH_TW", &RefLanguage::ZH_TW},
    {SystemLanguage::German, "DE", &RefLanguage::DE},
    {SystemLanguage::Spanish, "ES", &RefLanguage::ES},
    {SystemLanguage::French, "FR", &RefLanguage::FR},
    {SystemLanguage::Indonesian, "ID", &RefLanguage::ID},
    {SystemLanguage::Italian, "IT", &RefLanguage::IT},
    {SystemLanguage::Japanese, "JA", &RefLanguage::JA},
    {SystemLanguage::Korean, "KO", &RefLanguage::KO},
    {SystemLanguage::Portuguese, "PT", &RefLanguage::PT},
    {SystemLanguage::Russian, "RU", &RefLanguage::RU},
    {SystemLanguage::Thai, "TH", &RefLanguage::TH},
    {SystemLanguage::Turkish, "TR", &RefLanguage::TR},
    {SystemLanguage::Vietnamese, "VI", &RefLanguage::VI},
};

const LanguageColumn* ColumnOf(SystemLanguage language) {
    for (const auto& column : kColumns) {
        if (column.language == language) return &column;
    }
    return nullptr;
}

std::string Column(const RefLanguage& row, SystemLanguage language) {
    const LanguageColumn* column = ColumnOf(language);
    return column ? row.*(column->cell) : EnglishText(row.Key);
}

// Replaces the two characters backslash and n with one newline, so a cell written as A\nB becomes
// two lines. A backslash before any other character, or at the end, is kept.
std::string WithLineBreaks(const std::string& cell) {
    std::string out;
    out.reserve(cell.size());
    for (size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] == '\\' && i + 1 < cell.size() && cell[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += cell[i];
        }
    }
    return out;
}

}  // namespace

std::string RefLanguage::ColumnName(SystemLanguage language) {
    const LanguageColumn* column = ColumnOf(language);
    return column ? column->name : "Key";
}

std::string RefLanguage::GetValue(const std::string& key) {
    if (key.empty()) return {};
    const auto& rows = GetMap();
    auto it = rows.find(key);
    // An unknown key comes back unchanged, underscores included, unlike an empty cell, which
    // yields the key with spaces.
    if (it == rows.end()) return key;
    std::string text = WithLineBreaks(Column(*it->second, SettingsMgr::CurLang()));
    return text.empty() ? EnglishText(key) : text;
}

std::string RefLanguage::GetValueParam(const std::string& key, const LangArgs& args) {
    std::string text = GetValue(key);
    // With no arguments the text skips formatting, so its placeholders remain visible.
    return args.empty() ? text : FormatLangText(text, args);
}
