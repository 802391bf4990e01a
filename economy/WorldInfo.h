#pragma once

class RefWorld;

// One world's unlock state and its cached unlock price.
class WorldInfo {
public:
    explicit WorldInfo(const RefWorld* row);

    bool WorldUnlock() const { return m_worldUnlock; }
    void SetWorldUnlock(bool value);

    double GetCost();
    bool CanUnlock() const;
    void Unlock();
    // A world starting at factory 2 or 3 pushes its milestone offer's bubble.
    void PushMilestoneOffer() const;
    double GetIncome() const;
    float GetComplete() const;
    bool IsPreWorldUnlock() const;

    const RefWorld* refWorld = nullptr;
    bool m_worldUnlock = false;
    double m_cost = 0;
    bool showWorldTip = false;
};
