/*
 * Reads a task row; the TaskType column must exist, though its cell may be empty.
 */
#include "framework/refdata/RefTask.h"

void RefTask::LoadByLine(const TableRow& cells, int lineNumber) {
    RefBase::LoadByLine(cells, lineNumber);
    TaskId = GetInt("TaskId");
    TaskType = GetEnum<::TaskType>("TaskType");
    Condition = GetInt("Condition");
}
