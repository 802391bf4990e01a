/*
 * Holds one manager-card offer as data, together with the operations that move it between its
 * states. Current ID, state and last time are private and change through setters, while the
 * timers, challenges and reward are public and can be written directly. The offer owns its
 * challenges through unique_ptr but only points to the TipManager it belongs to.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "live/shop/SpecialReward.h"
#include "live/tip/TipInfo.h"
#include "live/tip/TipManagerChallenge.h"
#include "live/tip/TipManagerTypes.h"

class TipManager;

// A timed manager-card offer: Idle (seconds of play) -> Show -> CoolDown (wall-clock minutes) -> Idle.
class TipManagerInfo : public TipInfo {
public:
    void Init(TipManager* group, TipType type, TipManagerType _managerType);

    int CurID() const { return m_curID; }
    void SetCurID(int value);
    TipManagerState State() const { return m_state; }
    void SetState(TipManagerState value);
    int64_t LastTime() const { return m_lastTime; }
    void SetLastTime(int64_t value);

    // Advanced costs 200 and every other type 300; with the two types defined, that means Mystery.
    double GetCost() const { return managerType == TipManagerType::Advanced ? 200 : 300; }
    // Show time left as "mm:ss".
    std::string GetTime();
    bool CanReveal() const;
    bool CanGetReward() const;
    bool AllChallengesCompleted() const;
    void GetManager(bool isFree);
    void AddChallengeValue(TipManagerChallengeTarget target, double value);
    std::string GetIconStr(bool isBtnIcon, int factoryID) const override;
    void m_Update() override;
    bool IsFeatureLimit() const;
    void CheckState();

    // A plain pointer with no ownership, null by default.
    TipManager* tipManager = nullptr;
    TipManagerType managerType = TipManagerType::Advanced;
    std::vector<std::unique_ptr<TipManagerChallenge>> challengeList;
    int showTime = 5;
    int coolDownTime = 15;
    // Fractional seconds fit here; the wall-clock value m_lastTime is a 64-bit integer instead.
    float curTime = 0;
    float idleTime = 120;
    float checkTime = 1;
    SpecialReward reward;
    int64_t timeSpan = 0;

private:
    std::string Key(const char* name) const;
    double MinutesSinceLast() const;
    void ResetTime(TipManagerState nextState);
    void ResetIdle();
    void ResetIdleTime();
    void ResetChallenge();

    int m_curID = 0;
    TipManagerState m_state = TipManagerState::Idle;
    int64_t m_lastTime = 0;
};
