#pragma once
#include <string>

#include "engine/core/SystemLanguage.h"
#include "framework/localization/LangArg.h"

#include "framework/refdata/RefRow.h"

class RefLanguage : public RefRow<RefLanguage, std::string> {
public:
    std::string GetFirstKeyName() const override { return "Key"; }
    void LoadByLine(const TableRow& cells, int lineNumber) override;

    // The key's text in the current language: the key itself when absent or untranslated.
    static std::string GetValue(const std::string& key);
    // GetValue with "{0}", "{1}", ... filled from args; no args leaves the text as it is.
    static std::string GetValueParam(const std::string& key, const LangArgs& args);
    // The name of the column a language reads ("Key" for English and every language without a column).
    static std::string ColumnName(eng::SystemLanguage language);

    std::string Key;
    std::string CN;
    std::string DE;
    std::string ES;
    std::string FR;
    std::string ID;
    std::string IT;
    std::string JA;
    std::string KO;
    std::string PT;
    std::string RU;
    std::string TH;
    std::string TR;
    std::string VI;
    std::string ZH_TW;
};
