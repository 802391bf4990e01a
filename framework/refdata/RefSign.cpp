/*
 * Reads a sign row; a missing RewardType column throws before RewardNum is read.
 */
#include "framework/refdata/RefSign.h"

void RefSign::LoadByLine(const TableRow& cells, int lineNumber) {
    RefBase::LoadByLine(cells, lineNumber);
    Day = GetInt("Day");
    RewardType = GetEnum<::RewardType>("RewardType");
    RewardNum = GetInt("RewardNum");
}
