#pragma once
#include "live/tip/TipGroup.h"
#include "live/tip/TipGuideInfo.h"

// Hints every two minutes of play, drawn among the rested ones that apply now; not held by
// the total cap.
class TipGuide : public TipGroup {
public:
    void InitDic() override;
    void m_Update() override;
    void Reborn() override;

    float curRandomTime = 0;
    float randomTime = 120;
};
