#pragma once
#include "framework/refdata/RefBoost.h"

// One boost-table row and the items of it the player owns.
class BoostInfo {
public:
    static constexpr const char* BOOST_BACKPACK_KEY = "BoostBackpack_";

    explicit BoostInfo(const RefBoost* row);

    int BoostBackpack() const { return m_boostBackpack; }
    void SetBoostBackpack(int value);
    void Use(int count);
    void Add(bool showTip);

    const RefBoost* refBoost;
    int index;
    int m_boostBackpack = 0;
};
