#pragma once
#include <string>

#include "live/tip/TipInfo.h"

class RefTipNews;
class TipNews;

// A short news text; shown at most once per run.
class TipNewsInfo : public TipInfo {
public:
    void Init(TipNews* group, const RefTipNews* row);
    // Ends the showing; the tip stays taken.
    void Recycle() override;
    std::string GetIconStr(bool, int) const override { return "iconNews"; }

    TipNews* tipNews = nullptr;
    const RefTipNews* refTipNews = nullptr;
};
