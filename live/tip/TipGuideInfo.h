#pragma once
#include <string>

#include "live/tip/TipInfo.h"

class RefTipGuide;
class TipGuide;

// A hint that points to something the player can do now; it rests for its row's Time
// before it first shows and after each showing.
class TipGuideInfo : public TipInfo {
public:
    void Init(TipGuide* group, const RefTipGuide* row);
    // Ends the showing and starts the rest (a free tip stays free).
    void Recycle() override;
    // Counts the rest down; the tip is free once it has passed.
    void m_Update() override;
    bool CheckCanUse() const;
    // The bubble shows the hint mark, the pop-up the row's picture.
    std::string GetIconStr(bool isBtnIcon, int factoryID) const override;

    TipGuide* tipGuide = nullptr;
    const RefTipGuide* refTipGuide = nullptr;
    float curTime = 0;
};
