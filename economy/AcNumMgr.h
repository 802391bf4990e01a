#pragma once
#include <string>

#include "framework/core/Singleton.h"

// Short money text: "12.5" followed by the units-table suffix of a power of 1000.
class AcNumMgr : public Singleton<AcNumMgr> {
public:
    static std::string ACNum(double num, bool getFloat = false, int unitCount = 3);
    static std::string ACNumToRound(double num, int unitCount = 3);
    // Suffix of 1000^units; empty below 1 or past the table.
    static std::string GetUnit(int units);
    static std::string GetNumToUnit(double num);
};
