/*
 * News tip row keyed by Index; it has no enumeration column, so GetEnum's missing-column exception
 * cannot arise here.
 */
#pragma once
#include <string>

#include "framework/refdata/RefRow.h"

class RefTipNews : public RefRow<RefTipNews> {
public:
    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const TableRow& cells, int lineNumber) override;

    int Index = 0;
    std::string Title;
    std::string Desc;
};
