#pragma once
#include "farm/FarmDecorationType.h"
#include "framework/save/TavoInt.h"

class FarmInfo;

// One piece of farm scenery bought with diamonds; the road is also the farm's progress gate.
class FarmDecorationInfo {
public:
    FarmDecorationInfo(FarmInfo* farm, FarmDecorationType type);

    int Level() const { return Lv.Value(); }
    double GetCost() const;
    bool IsMax() const;
    bool CanUpgrade() const;
    // The model shown from level showLv cannot be bought now.
    bool IsLock(int showLv) const;
    void LvUp(bool isFree);

    FarmInfo* farmInfo;
    FarmDecorationType type;
    TavoInt Lv;
};
