/*
 * Works out what a wheel slice is worth and pays it through the currency manager.
 */
#include "live/spin/SpinInfo.h"

#include "economy/CurrencyMgr.h"
#include "economy/FactoryMgr.h"
#include "framework/flags/JsonMgr.h"
#include "framework/refdata/RefSpin.h"

SpinInfo::SpinInfo(const RefSpin* row) : refSpin(row), rewardType(row->RewardType) {}

double SpinInfo::GetRewardValue() const {
    switch (rewardType) {
        case RewardType::Coin:
            // Computed anew on each call, so it follows the income: 10 per second, a Value of 60
            // and a factor of 2 give 1200.
            return FactoryMgr::Instance().secondIncome * refSpin->Value * JsonMgr::Instance().GetJsonInfo().ad_reward_mul;
        case RewardType::Item: return 1;
        default: return refSpin->Value;
    }
}

void SpinInfo::GetReward() const {
    if (rewardType == RewardType::Coin) CurrencyMgr::Instance().AddCoin(GetRewardValue());
    if (rewardType == RewardType::Diamond) CurrencyMgr::Instance().AddDiamond(GetRewardValue());
}
