#pragma once
#include <string>

#include "framework/refdata/RefRow.h"

class RefLanguage : public RefRow<RefLanguage, std::string> {
public:
    std::string GetFirstKeyName() const override { return "Key"; }
    void LoadByLine(const TableRow& cells, int lineNumber) override;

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
