/*
 * Tracks and pays out the free and premium sides of one reward row. The state is loaded from
 * LocalSave by the row's Index and saved on every change. CanGet adds the level test, and Collect
 * records a side as taken before GetReward hands the reward to the manager or window that handles
 * it. GetReward ends with a SeasonRewardCollect message, on which SeasonRewardPanel redraws.
 */
#include "live/season/SeasonRewardInfo.h"

#include "economy/CurrencyMgr.h"
#include "economy/CurrencyType.h"
#include "economy/FactoryMgr.h"
#include "economy/ManagerCardMgr.h"
#include "economy/UpgradeMgr.h"
#include "farm/FarmBookMgr.h"
#include "framework/bus/Send.h"
#include "framework/save/LocalSave.h"
#include "live/season/SeasonMgr.h"
#include "live/shop/SkinTipWindow.h"
#include "framework/window/WindowMgr.h"
#include "live/spin/SpinMgr.h"
#include "live/tip/TipMgr.h"
#include "mainui/FlyRewardWindow.h"
#include "mainui/NewChickenWindow.h"

namespace {
std::string StateKey(const RefSeasonReward* row) { return "SEASON_REWARD_STATE_" + std::to_string(row->Index); }
}  // namespace

SeasonRewardInfo::SeasonRewardInfo(const RefSeasonReward* row) : refReward(row) {
    int state = LocalSave::GetInt(StateKey(row), 0);
    // A saved number outside 0 to 3, such as 7, falls back to Idle, which means neither side
    // taken.
    m_state = state >= 0 && state <= 3 ? static_cast<SeasonRewardState>(state) : SeasonRewardState::Idle;
}

void SeasonRewardInfo::SetState(SeasonRewardState value) {
    m_state = value;
    LocalSave::SetInt(StateKey(refReward), static_cast<int>(value));
}

bool SeasonRewardInfo::IsCollected(bool isExtra) const {
    return m_state == SeasonRewardState::AllCollected ||
           m_state == (isExtra ? SeasonRewardState::GetExtarReward : SeasonRewardState::GetReward);
}

bool SeasonRewardInfo::CanGet(bool isExtra) const {
    return !IsCollected(isExtra) && SeasonMgr::Instance().Lv() >= refReward->TargetLv;
}

// Tests only whether the side was taken already; callers check the level with CanGet first.
void SeasonRewardInfo::Collect(bool isExtra, const std::function<void()>& action) {
    if (IsCollected(isExtra)) return;
    // Past the guard above, any state but Idle means that the other side was taken. A row at
    // GetReward (1) whose premium side is now claimed thus goes to AllCollected (3).
    bool other = m_state != SeasonRewardState::Idle;
    if (other) SetState(SeasonRewardState::AllCollected);
    else SetState(isExtra ? SeasonRewardState::GetExtarReward : SeasonRewardState::GetReward);
    // The state is saved before paying, so listeners to the message sent by GetReward already see
    // this side as taken.
    if (isExtra) GetReward(refReward->ExtraReward, refReward->ExtraRewardValue);
    else GetReward(refReward->Reward, refReward->RewardValue);
    if (action) action();
}

// The meaning of rewardValue depends on the type: seconds of income for Coin, a plain amount for
// Diamond, an id for cards, chests and skins. A Coin value of 600 pays 600 times secondIncome.
void SeasonRewardInfo::GetReward(RewardType type, int rewardValue) {
    double amount = rewardValue;
    switch (type) {
        case RewardType::Coin: CurrencyMgr::Instance().AddCoin(FactoryMgr::Instance().secondIncome * amount); break;
        case RewardType::Diamond: CurrencyMgr::Instance().AddDiamond(amount); break;
        case RewardType::ResearchCoin: UpgradeMgr::Instance().AddResearchCoin(amount); break;
        case RewardType::FreeSpin: SpinMgr::Instance().SetFreeCount(SpinMgr::Instance().FreeCount() + rewardValue); break;
        case RewardType::ManagerCard:
            // An id without a card unlocks nothing, yet the message below is still sent.
            if (ManagerCardInfo* card = ManagerCardMgr::Instance().GetCardInfo(rewardValue)) card->Unlock();
            break;
        case RewardType::Chest:
            if (TipChestInfo* chest = TipMgr::Instance().GetChestInfo(rewardValue)) chest->SetFreeCount(chest->FreeCount() + 1);
            break;
        case RewardType::SpeedUp: FlyRewardWindow::OpenWindow(FlyRewardType::Boost, amount, true); break;
        case RewardType::AutoCollect: FlyRewardWindow::OpenWindow(FlyRewardType::AutoCollect, amount, true); break;
        case RewardType::Chicken: UnlockSkin(AnimalType::Chicken, rewardValue); break;
        case RewardType::Cow: UnlockSkin(AnimalType::Cow, rewardValue); break;
        case RewardType::Sheep: UnlockSkin(AnimalType::Sheep, rewardValue); break;
        default: break;
    }
    Send::SendMsg(SendType::SeasonRewardCollect);
}

void SeasonRewardInfo::UnlockSkin(AnimalType type, int animalID) {
    FactoryInfo* factory = FactoryMgr::Instance().GetTypeFactoryInfo(type);
    // A missing factory counts as locked.
    bool lock = !factory || !factory->IsUnlock();
    FarmBookMgr::Instance().CheckCanUnlock(type, animalID);
    // The callback captures lock by value, so its branch is settled when the window opens, even if
    // the factory is unlocked before the callback runs.
    NewChickenWindow::ShowWindow(type, animalID, lock, [type, animalID, lock] {
        if (!lock) {
            WindowMgr::Instance().CloseWindow("SeasonWindow");
            SkinTipWindow::OpenWindow(type, animalID);
            return;
        }
        // For a locked factory the callback pays 300 seconds of income: at 20 per second that is
        // 6000 coins.
        CurrencyMgr::Instance().AddCoin(FactoryMgr::Instance().secondIncome * 300);
        BaseWindow* main = WindowMgr::Instance().GetWindow("MainWindow");
        // Without a main window the coins fly from the origin.
        glm::vec3 from = main ? main->transform().position() : glm::vec3(0.0f);
        Send::SendMsg(SendType::ShowFlyCoin, {CurrencyType::Cash, from, 10});
    });
}
