#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "live/tip/TipInfo.h"

// A kind of tip: owns its tips and counts those on show.
class TipGroup {
public:
    virtual ~TipGroup() = default;

    virtual void Init();
    virtual void InitMsg() {}
    virtual void ClearMsg() {}
    virtual void InitDic() {}
    virtual void m_Update() {}
    // Shows one free tip picked at random.
    virtual void RandomTip();
    virtual void ChangeShowCount(int count);
    // Recycles every tip and clears the count.
    virtual void Reborn();

    // Told whenever the count changes, so the manager can keep the total.
    std::function<void()> onCountChange;

    std::vector<std::unique_ptr<TipInfo>> infoList;
    int curShowCount = 0;
    int maxShowCount = 2;
};
