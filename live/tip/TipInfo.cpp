#include "live/tip/TipInfo.h"

#include "live/tip/TipGroup.h"

void TipInfo::Init(TipGroup* group, TipType type) {
    tipGroup = group;
    tipType = type;
}

void TipInfo::Use() {
    canUse = false;
    if (tipGroup) tipGroup->ChangeShowCount(1);
}

void TipInfo::Recycle() {
    if (canUse) return;  // not on show: nothing to give back
    canUse = true;
    if (tipGroup) tipGroup->ChangeShowCount(-1);
}

std::string TipInfo::GetIconStr(bool, int) const { return "tip!03"; }
