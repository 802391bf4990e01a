/*
 * Reads a speed row: an integer Lv and a fractional Speed.
 */
#include "framework/refdata/RefProduceSpeed.h"

void RefProduceSpeed::LoadByLine(const TableRow& cells, int lineNumber) {
    RefBase::LoadByLine(cells, lineNumber);
    Lv = GetInt("Lv");
    Speed = GetFloat("Speed");
}
