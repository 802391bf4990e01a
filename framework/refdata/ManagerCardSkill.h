/*
 * Gives the manager card skills their numbers and table texts, with None as the zero value.
 */
#pragma once
#include "framework/refdata/EnumText.h"

enum class ManagerCardSkill { None = 0, PriceUp = 1, ProduceSpeedUp = 2, RandomGiftTime = 3, RandomGiftProfit = 4, GoldProductProb = 5, GoldProductProfit = 6, SpecialProduct = 7, RandomChestTime = 8, OfflineGainUp = 9, AllFactoryUp = 10, AllFacotrySpeedUp = 11 };

template <>
struct EnumTraits<ManagerCardSkill> {
    static constexpr std::string_view name = "ManagerCardSkill";
    /* Texts are matched letter by letter apart from case, so a cell for skill 11 must read
       "AllFacotrySpeedUp" as spelled here, or hold the number. Changing a text also changes what
       EnumName returns. */
    static constexpr std::array<std::pair<ManagerCardSkill, std::string_view>, 12> members{{{ManagerCardSkill::None, "None"}, {ManagerCardSkill::PriceUp, "PriceUp"}, {ManagerCardSkill::ProduceSpeedUp, "ProduceSpeedUp"}, {ManagerCardSkill::RandomGiftTime, "RandomGiftTime"}, {ManagerCardSkill::RandomGiftProfit, "RandomGiftProfit"}, {ManagerCardSkill::GoldProductProb, "GoldProductProb"}, {ManagerCardSkill::GoldProductProfit, "GoldProductProfit"}, {ManagerCardSkill::SpecialProduct, "SpecialProduct"}, {ManagerCardSkill::RandomChestTime, "RandomChestTime"}, {ManagerCardSkill::OfflineGainUp, "OfflineGainUp"}, {ManagerCardSkill::AllFactoryUp, "AllFactoryUp"}, {ManagerCardSkill::AllFacotrySpeedUp, "AllFacotrySpeedUp"}}};
};
