/*
 * Task row keyed by TaskId; the leading :: picks the TaskType enum over the field of the same
 * name.
 */
#pragma once
#include <string>

#include "framework/refdata/RefRow.h"
#include "framework/refdata/TaskType.h"

class RefTask : public RefRow<RefTask> {
public:
    std::string GetFirstKeyName() const override { return "TaskId"; }
    void LoadByLine(const TableRow& cells, int lineNumber) override;

    int TaskId = 0;
    ::TaskType TaskType{};
    int Condition = 0;
};
