/*
 * Turns a reward kind and its amount into a sprite name, a cell text and a grant. SetReward stores
 * the pair that RewardText and Collect later switch on, so it has to run before them. Collect
 * passes the amount to the manager of the kind or sends it as a message, and for spins, cards and
 * chests it also opens the matching window. The meaning of the amount depends on the kind: a plain
 * count, a chest number or a time in seconds.
 */
#include "live/shop/SpecialReward.h"

#include <cstdio>

#include "economy/CurrencyMgr.h"
#include "economy/ManagerCardMgr.h"
#include "economy/UpgradeMgr.h"
#include "engine/scene/GameObject.h"
#include "framework/bus/Send.h"
#include "framework/window/UIRootTwoD.h"
#include "live/season/SeasonMgr.h"
#include "live/spin/SpinMgr.h"
#include "live/tip/TipMgr.h"
#include "mainui/ChestWindow.h"
#include "mainui/ManagerInfoWindow.h"

void SpecialReward::SetReward(RewardType type, int _value) {
    value = _value;
    rewardType = type;
    switch (type) {
        case RewardType::Coin: iconStr = "coin_02"; break;
        case RewardType::Diamond: iconStr = "diamond_11"; break;
        case RewardType::SeasonExp: iconStr = "coinRank"; break;
        case RewardType::ResearchCoin: iconStr = "coinResearch@2x"; break;
        case RewardType::FreeSpin: iconStr = "spinIcon"; break;
        case RewardType::ManagerCard: iconStr = "charIconSpin"; break;
        case RewardType::ManagerCardPiece: iconStr = "ceoCard"; break;
        // For a chest, value is its number and not an amount: 3 gives "chest_03". The buffer has
        // room for the prefix and the longest int, and iconStr takes a copy before the buffer goes
        // out of scope.
        case RewardType::Chest: {
            char name[24];
            std::snprintf(name, sizeof name, "chest_%02d", value);
            iconStr = name;
            break;
        }
        case RewardType::SpeedUp: iconStr = "energy"; break;
        case RewardType::AutoCollect: iconStr = "Bonus_5B"; break;
        default: break;
    }
}

void SpecialReward::Collect(glm::vec3) const {
    switch (rewardType) {
        case RewardType::Diamond: CurrencyMgr::Instance().AddDiamond(value); break;
        case RewardType::SeasonExp: {
            SeasonMgr& season = SeasonMgr::Instance();
            season.SetExp(season.Exp() + value);
            season.SetTotalExp(season.TotalExp() + value);
            break;
        }
        case RewardType::ResearchCoin: UpgradeMgr::Instance().AddResearchCoin(value); break;
        case RewardType::FreeSpin: {
            SpinMgr& spin = SpinMgr::Instance();
            // The count rises before the window opens, because the wheel reads it on opening to
            // decide whether its close button shows.
            spin.SetFreeCount(spin.FreeCount() + value);
            spin.OpenSpinWindow();
            break;
        }
        case RewardType::ManagerCard: {
            ManagerCardMgr& cards = ManagerCardMgr::Instance();
            // Without a card for the drawn id nothing is unlocked and no window opens.
            if (ManagerCardInfo* card = cards.GetCardInfo(cards.GetRandomIAPCard(ManagerCardIAPGetType::IAP, 0)))
            {
                card->Unlock();
                ManagerInfoWindow::OpenWindow(card, false, false);
            }
            break;
        }
        case RewardType::Chest:
            if (TipChestInfo* chest = TipMgr::Instance().GetChestInfo(value)) {
                // A chest adds one free opening whatever its value, which serves only to look it
                // up.
                chest->SetFreeCount(chest->FreeCount() + 1);
                ChestWindow::OpenWindow(chest);
            }
            break;
        case RewardType::SpeedUp: Send::SendMsg(SendType::OpenBoost, {static_cast<double>(value)}); break;
        case RewardType::AutoCollect: Send::SendMsg(SendType::OpenAutoCollect, {static_cast<double>(value)}); break;
        default: break;
    }
}

std::string SpecialReward::RewardText() const {
    switch (rewardType) {
        case RewardType::Chest: return "+1";
        case RewardType::SpeedUp:
        // Whole division drops the remaining seconds: 150 gives "2min" and 59 gives "0min".
        case RewardType::AutoCollect: return std::to_string(value / 60) + "min";
        default: return "+" + std::to_string(value);
    }
}

glm::vec3 SpecialReward::NormalCanvasPosition() {
    UIRootTwoD* root = UIRootTwoD::Instance();
    if (!root || !root->normalCanvas) return glm::vec3(0.0f);
    auto p = root->normalCanvas->transform().position();
    return {p.x, p.y, p.z};
}
