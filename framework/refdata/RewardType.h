/*
 * Numbers the kinds of reward and specialises EnumTraits with a table that pairs each value with
 * its text, so a new kind needs an entry in both.
 */
#pragma once
#include "framework/refdata/EnumText.h"

enum class RewardType { Coin = 0, Item = 1, Diamond = 2, SeasonExp = 3, ResearchCoin = 4, FreeSpin = 5, ManagerCard = 6, ManagerCardPiece = 7, Chest = 8, SpeedUp = 9, AutoCollect = 10, Chicken = 11, Cow = 12, Sheep = 13 };

template <>
struct EnumTraits<RewardType> {
    static constexpr std::string_view name = "RewardType";
    /* The length must follow the list: a surplus pair fails to compile, while a missing one
       compiles and leaves a spare entry of Coin with empty text. */
    static constexpr std::array<std::pair<RewardType, std::string_view>, 14> members{{{RewardType::Coin, "Coin"}, {RewardType::Item, "Item"}, {RewardType::Diamond, "Diamond"}, {RewardType::SeasonExp, "SeasonExp"}, {RewardType::ResearchCoin, "ResearchCoin"}, {RewardType::FreeSpin, "FreeSpin"}, {RewardType::ManagerCard, "ManagerCard"}, {RewardType::ManagerCardPiece, "ManagerCardPiece"}, {RewardType::Chest, "Chest"}, {RewardType::SpeedUp, "SpeedUp"}, {RewardType::AutoCollect, "AutoCollect"}, {RewardType::Chicken, "Chicken"}, {RewardType::Cow, "Cow"}, {RewardType::Sheep, "Sheep"}}};
};
