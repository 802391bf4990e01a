/*
 * Reads a CEO skill row; a missing CEOSkillType column throws before Desc and Add are read.
 */
#include "framework/refdata/RefCEOSkill.h"

void RefCEOSkill::LoadByLine(const TableRow& cells, int lineNumber) {
    RefBase::LoadByLine(cells, lineNumber);
    Index = GetInt("Index");
    CEOSkillType = GetEnum<::CEOSkillType>("CEOSkillType");
    Desc = GetString("Desc");
    Add = GetFloat("Add");
}
