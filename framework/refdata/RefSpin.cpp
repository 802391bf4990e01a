/*
 * Reads a spin row; Probability is stored as GetInt returns it, with no scaling here.
 */
#include "framework/refdata/RefSpin.h"

void RefSpin::LoadByLine(const TableRow& cells, int lineNumber) {
    RefBase::LoadByLine(cells, lineNumber);
    Index = GetInt("Index");
    RewardType = GetEnum<::RewardType>("RewardType");
    Value = GetInt("Value");
    Probability = GetInt("Probability");
}
