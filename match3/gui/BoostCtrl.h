#pragma once
#include <memory>
#include <vector>

#include "match3/core/M3Types.h"
#include "match3/gui/BoostIcon.h"

class LevelManager;

// The booster bar: selection and lock, use, and the purchase of three more.
class BoostCtrl {
public:
    static constexpr int kPurchaseCount = 3;
    static BoostCtrl* Instance() { return instance_; }

    BoostCtrl();
    ~BoostCtrl();
    // Subscribes once to the level manager's entry and boost events.
    void Bind(LevelManager& lm);
    void AddIcon(BoostIcon icon) { boostList.push_back(icon); }

    void OnEnterGame();
    // The button's click: nothing while locked; with a count it selects, else it offers a purchase.
    void ActivateBoost(SSBoostType type);
    void OnBoostClick(SSBoostType type);
    void OnBoostAddClick(SSBoostType type);
    void SuccessAdd(SSBoostType type);
    int GetADBoostCount(SSBoostType) const { return kPurchaseCount; }
    void LockBoosts();
    void UnLockBoosts();
    void OnUseBoost();
    BoostIcon* IconOf(SSBoostType type);

    SSBoostType curClickType = SSBoostType::None;
    std::vector<BoostIcon> boostList;

private:
    LevelManager* lm_ = nullptr;
    int enterId_ = 0, useId_ = 0;
    static inline BoostCtrl* instance_ = nullptr;
};
