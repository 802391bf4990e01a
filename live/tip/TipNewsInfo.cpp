/*
 * Ties a news tip to its group and reference row, neither of which it owns.
 */
#include "live/tip/TipNewsInfo.h"

#include "live/tip/TipNews.h"

void TipNewsInfo::Init(TipNews* group, const RefTipNews* row) {
    TipInfo::Init(group, TipType::News);
    tipNews = group;
    refTipNews = row;
}

void TipNewsInfo::Recycle() { Uncount(); }
