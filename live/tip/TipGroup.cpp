/*
 * Holds what the kinds of tip share: the start-up order, a plain random pick, the show count and
 * the reset.
 */
#include "live/tip/TipGroup.h"

#include "framework/bus/Send.h"
#include "framework/util/ToolMgr.h"

void TipGroup::Init() {
    InitDic();
    InitMsg();
}

void TipGroup::RandomTip() {
    std::vector<TipInfo*> free;
    for (auto& tip : infoList) {
        if (tip->canUse) free.push_back(tip.get());
    }
    if (free.empty()) return;
    // The upper bound is inclusive, hence size - 1.
    TipInfo* pick = free[ToolMgr::Instance().RangeWithMax(0, static_cast<int>(free.size()) - 1)];
    pick->Use();
    Send::SendMsg(SendType::ShowTip, {pick});
}

void TipGroup::ChangeShowCount(int count) {
    curShowCount += count;
    if (onCountChange) onCountChange();
}

void TipGroup::Reborn() {
    for (auto& tip : infoList) tip->Recycle();
    // Recycled tips have already given back their counts one by one; this settles the total at
    // zero.
    curShowCount = 0;
    if (onCountChange) onCountChange();
}
