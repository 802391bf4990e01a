#pragma once
#include <cstdint>
#include <string>

#include "framework/core/Singleton.h"

// What the offline-earnings window shows and what its three buttons pay:
// the reward once, twice after a rewarded video, three times for 50 diamonds.
class OfflineWindowModel : public Singleton<OfflineWindowModel> {
public:
    static constexpr int diamondCost = 50;

    // Computes the reward and opens the window; false (nothing opens) when it is not positive.
    bool OpenWindow(int64_t offlineTime);
    void OnCloseClick();
    void OnADSuccess();
    // False when diamonds are short: the window stays open and shows "Not much diamonds".
    bool OnDiamondClick();
    // Sound "cost", the coins into the wallet and 5 x mul coin icons flying from the window.
    void Collect(int mul);

    double reward = 0;
    std::string txtCount;
    std::string txtCost;
};
