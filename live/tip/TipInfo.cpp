/*
 * Moves a tip between free and on show, adding one to its group's count or taking it back.
 */
#include "live/tip/TipInfo.h"

#include "live/tip/TipGroup.h"

void TipInfo::Init(TipGroup* group, TipType type) {
    tipGroup = group;
    tipType = type;
}

void TipInfo::Use() {
    canUse = false;
    onShow = true;
    if (tipGroup) tipGroup->ChangeShowCount(1);
}

void TipInfo::Recycle() {
    canUse = true;
    Uncount();
}

void TipInfo::Uncount() {
    if (!onShow) return;  // not on show: nothing to give back
    // Cleared before the group is told, so a Recycle from within that call can't subtract twice.
    onShow = false;
    if (tipGroup) tipGroup->ChangeShowCount(-1);
}

std::string TipInfo::GetIconStr(bool, int) const { return "tip!03"; }
