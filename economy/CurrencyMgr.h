#pragma once
#include "framework/bus/Send.h"
#include "framework/core/Singleton.h"

// The wallet: gold (cash) and diamonds, whole numbers, saved as text on every change.
class CurrencyMgr : public Singleton<CurrencyMgr> {
public:
    static constexpr const char* GOLD = "Gold";
    static constexpr const char* DIAMOND_KEY = "Diamond";

    void Init();
    void InitData();
    void Clear();
    void ResetAll();

    double Gold() const { return m_gold; }
    void SetGold(double value);
    double Diamond() const { return m_diamond; }
    void SetDiamond(double value);

    // Spending is a negative value; the wallet refuses nothing.
    void AddCoin(double value);
    void AddDiamond(double value);

    void RebornMsg(const Payload& payload);

    double m_gold = 0;
    double m_diamond = 0;
};
