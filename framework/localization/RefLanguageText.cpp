#include "framework/refdata/RefLanguage.h"

#include <algorithm>

#include "framework/sound/SettingsMgr.h"

namespace {

using eng::SystemLanguage;

// The English text is the key, with an underscore that joins the key's words shown as a space.
std::string EnglishText(const std::string& key) {
    std::string text = key;
    std::replace(text.begin(), text.end(), '_', ' ');
    return text;
}

std::string Column(const RefLanguage& row, SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified: return row.CN;
        case SystemLanguage::ChineseTraditional: return row.ZH_TW;
        case SystemLanguage::German: return row.DE;
        case SystemLanguage::Spanish: return row.ES;
        case SystemLanguage::French: return row.FR;
        case SystemLanguage::Indonesian: return row.ID;
        case SystemLanguage::Italian: return row.IT;
        case SystemLanguage::Japanese: return row.JA;
        case SystemLanguage::Korean: return row.KO;
        case SystemLanguage::Portuguese: return row.PT;
        case SystemLanguage::Russian: return row.RU;
        case SystemLanguage::Thai: return row.TH;
        case SystemLanguage::Turkish: return row.TR;
        case SystemLanguage::Vietnamese: return row.VI;
        default: return EnglishText(row.Key);
    }
}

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

std::string RefLanguage::GetValue(const std::string& key) {
    if (key.empty()) return {};
    const auto& rows = GetMap();
    auto it = rows.find(key);
    if (it == rows.end()) return key;
    std::string text = WithLineBreaks(Column(*it->second, SettingsMgr::CurLang()));
    return text.empty() ? EnglishText(key) : text;
}

std::string RefLanguage::GetValueParam(const std::string& key, const LangArgs& args) {
    std::string text = GetValue(key);
    return args.empty() ? text : FormatLangText(text, args);
}
