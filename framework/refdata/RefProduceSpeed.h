/*
 * Speed row keyed by Lv, so GetRef takes an Lv, and one without a row gives null.
 */
#pragma once
#include <string>

#include "framework/refdata/RefRow.h"

class RefProduceSpeed : public RefRow<RefProduceSpeed> {
public:
    std::string GetFirstKeyName() const override { return "Lv"; }
    void LoadByLine(const TableRow& cells, int lineNumber) override;

    int Lv = 0;
    float Speed = 0;
};
