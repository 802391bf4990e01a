/*
 * CEO skill row keyed by Index, so several rows may carry the same CEOSkillType with a different
 * float Add.
 */
#pragma once
#include <string>

#include "framework/refdata/RefRow.h"
#include "framework/refdata/CEOSkillType.h"

class RefCEOSkill : public RefRow<RefCEOSkill> {
public:
    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const TableRow& cells, int lineNumber) override;

    int Index = 0;
    ::CEOSkillType CEOSkillType{};
    std::string Desc;
    float Add = 0;
};
