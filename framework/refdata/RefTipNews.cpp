/*
 * Reads a news tip row: a title and a text beside its Index.
 */
#include "framework/refdata/RefTipNews.h"

void RefTipNews::LoadByLine(const TableRow& cells, int lineNumber) {
    RefBase::LoadByLine(cells, lineNumber);
    Index = GetInt("Index");
    Title = GetString("Title");
    Desc = GetString("Desc");
}
