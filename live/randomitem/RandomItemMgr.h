#pragma once
#include "framework/bus/BroadcastCallBack.h"
#include "framework/core/Singleton.h"

class FactoryInfo;
class RandomItemProxy;

// The special item: a timer that asks the factory scene for a bonus object on the belt,
// and the payout of a tap on it (five seconds of the total income).
class RandomItemMgr : public Singleton<RandomItemMgr> {
public:
    static constexpr int limitRandomItemFloor = 1;
    static constexpr float payoutSeconds = 5;

    ~RandomItemMgr() override;

    void Init();
    void m_Update();
    // The player tapped the item.
    void ClearRandomItem();
    // Ends the item's turn; 0 stands for the base interval.
    void ResetRandomItemTime(float maxTime);
    // Every gate of the timer: the feature, a current factory in play with enough floors.
    bool CanCount() const;

    bool inShowRandomItem = false;
    float curRandomItemTime = 0;
    float maxRandomItemTime = 120;
    float baseRandomItemTime = 120;
    RandomItemProxy* randomItem = nullptr;
    FactoryInfo* curFactory = nullptr;

private:
    void OnFactoryChange(const Payload&);
    bool subscribed_ = false;
};
