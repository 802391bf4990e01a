/*
 * Reads a world row; the WorldName field takes its text from the MapName column, so the two names
 * must not be assumed to match.
 */
#include "framework/refdata/RefWorld.h"

void RefWorld::LoadByLine(const TableRow& cells, int lineNumber) {
    RefBase::LoadByLine(cells, lineNumber);
    Index = GetInt("Index");
    WorldName = GetString("MapName");
    StartFactory = GetInt("StartFactory");
    EndFactory = GetInt("EndFactory");
    PortalName = GetString("PortalName");
    IconStr = GetString("IconStr");
}
