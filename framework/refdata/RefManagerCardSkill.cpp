/*
 * Reads a card skill row; Value, RarityMul and LvMul are stored separately as floats, and
 * combining them is left to the code that uses the row.
 */
#include "framework/refdata/RefManagerCardSkill.h"

void RefManagerCardSkill::LoadByLine(const TableRow& cells, int lineNumber) {
    RefBase::LoadByLine(cells, lineNumber);
    Index = GetInt("Index");
    Skill = GetEnum<::ManagerCardSkill>("Skill");
    IconStr = GetString("IconStr");
    Value = GetFloat("Value");
    RarityMul = GetFloat("RarityMul");
    LvMul = GetFloat("LvMul");
    FactoryID = GetInt("FactoryID");
    Desc = GetString("Desc");
}
