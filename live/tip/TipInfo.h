#pragma once
#include <string>

#include "live/tip/TipType.h"

class TipGroup;

// One tip: free to be shown (canUse) or on show, counted in its group while on show.
class TipInfo {
public:
    virtual ~TipInfo() = default;

    void Init(TipGroup* group, TipType type);
    virtual void Use();
    virtual void Recycle();
    virtual void m_Update() {}
    virtual std::string GetIconStr(bool isBtnIcon, int factoryID) const;

    TipGroup* tipGroup = nullptr;
    TipType tipType = TipType::Guide;
    bool canUse = true;
    bool onShow = false;  // counted in its group, between Use and Recycle

protected:
    // Leaves the group's count once, when on show.
    void Uncount();
};
