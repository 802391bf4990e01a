/*
 * Works out the user's language from the environment. DeviceLanguage takes the locale string from
 * the first variable that is set, and LanguageFromLocale cuts it down to its language code and
 * looks that up in a fixed table. Chinese is decided apart from the table, because its script
 * depends on what follows the code.
 */
#include "engine/core/SystemLanguage.h"

#include <array>
#include <cstdlib>
#include <string>
#include <utility>

namespace eng {

namespace {

// Codes may share a language: nb and no both give Norwegian, sh and hr both give SerboCroatian.
// The size is spelled out, so a new row needs it raised too.
constexpr std::array<std::pair<std::string_view, SystemLanguage>, 41> kCodes = {{
    {"af", SystemLanguage::Afrikaans},  {"ar", SystemLanguage::Arabic},     {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian}, {"bg", SystemLanguage::Bulgarian},  {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},      {"da", SystemLanguage::Danish},     {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},    {"et", SystemLanguage::Estonian},   {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},    {"fr", SystemLanguage::French},     {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},      {"he", SystemLanguage::Hebrew},     {"hu", SystemLanguage::Hungarian},
    {"is", SystemLanguage::Icelandic},  {"id", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},     {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian}, {"nb", SystemLanguage::Norwegian},  {"no", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},     {"pt", SystemLanguage::Portuguese}, {"ro", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian},    {"sh", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},  {"es", SystemLanguage::Spanish},    {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},       {"tr", SystemLanguage::Turkish},    {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese}, {"hr", SystemLanguage::SerboCroatian},
}};

}  // namespace

SystemLanguage LanguageFromLocale(std::string_view locale) {
    // The code ends at the first separator: "pt_BR.UTF-8" gives "pt". With no separator the whole
    // string is the code.
    std::string_view code = locale.substr(0, locale.find_first_of("_-.@"));
    if (code == "zh") {
        std::string_view region = locale.substr(code.size());
        // For "zh_TW.UTF-8" the region is "_TW.UTF-8", so traditional; a bare "zh" or "zh_CN"
        // gives simplified.
        bool traditional = region.find("TW") != std::string_view::npos || region.find("HK") != std::string_view::npos ||
                           region.find("Hant") != std::string_view::npos;
        return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
    }
    for (const auto& [name, language] : kCodes) {
        if (code == name) return language;
    }
    return SystemLanguage::Unknown;
}

SystemLanguage DeviceLanguage() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        // An empty variable counts as unset. The first non-empty one decides, even when its
        // language turns out Unknown.
        if (value && *value) {
            std::string_view locale(value);
            if (locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0) return SystemLanguage::English;
            return LanguageFromLocale(locale);
        }
    }
    return SystemLanguage::English;
}

}  // namespace eng
