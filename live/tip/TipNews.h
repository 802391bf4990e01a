#pragma once
#include "live/tip/TipGroup.h"
#include "live/tip/TipNewsInfo.h"

// One news text every three minutes of play while no gift or hint is on show.
class TipNews : public TipGroup {
public:
    void Init() override;
    void InitDic() override;
    void m_Update() override;
    void Reborn() override;

    float curTime = 0;
    float spawnTime = 180;
};
