/*
 * World row keyed by Index; StartFactory and EndFactory are plain ints, stored without a check of
 * their order.
 */
#pragma once
#include <string>

#include "framework/refdata/RefRow.h"

class RefWorld : public RefRow<RefWorld> {
public:
    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const TableRow& cells, int lineNumber) override;

    int Index = 0;
    std::string WorldName;
    int StartFactory = 0;
    int EndFactory = 0;
    std::string PortalName;
    std::string IconStr;
};
