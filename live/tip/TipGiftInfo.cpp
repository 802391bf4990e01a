/*
 * Works out the amount and the picture of a gift from the type in its table row. Cash and golden
 * products follow the current income and a card bonus, while diamonds and research coins have
 * fixed counts. Without a row the tip is treated as type None.
 */
#include "live/tip/TipGiftInfo.h"

#include "economy/FactoryMgr.h"
#include "economy/ManagerCardMgr.h"
#include "framework/refdata/RefMap.h"
#include "framework/refdata/RefTipGift.h"
#include "framework/util/ToolMgr.h"
#include "live/tip/TipGift.h"

void TipGiftInfo::Init(TipGift* group, const RefTipGift* row) {
    TipInfo::Init(group, TipType::Gift);
    tipGift = group;
    // Kept as a plain pointer, so the table row must outlive the tip.
    refTipGift = row;
}

double TipGiftInfo::GetRewardCount() const {
    // With an income of 100 a second and a draw of 20, the base is 2000. Cash then pays 600 and a
    // golden product 6000 before the card bonus; a bonus of 0.5 lifts the cash to 900.
    double income = FactoryMgr::Instance().secondIncome * ToolMgr::Instance().RangeWithMax(10, 29);
    ManagerCardMgr& cards = ManagerCardMgr::Instance();
    switch (refTipGift ? refTipGift->TipGiftType : TipGiftType::None) {
        case TipGiftType::Cash: return income * 0.3 * (1 + cards.GetRevenue(ManagerCardSkill::RandomGiftProfit, 0));
        case TipGiftType::GoldProduct: return income * 3 * (1 + cards.GetRevenue(ManagerCardSkill::GoldProductProfit, 0));
        case TipGiftType::Diamond: return 1;
        case TipGiftType::ResearchCoin: return 10;
        case TipGiftType::None: break;
    }
    // Type None, or a tip without a row, pays the bare base.
    return income;
}

std::string TipGiftInfo::GetIconStr(bool, int factoryID) const {
    switch (refTipGift ? refTipGift->TipGiftType : TipGiftType::None) {
        case TipGiftType::ResearchCoin: return "coinResearchImg@2x";
        case TipGiftType::Diamond: return "diamond_14";
        case TipGiftType::GoldProduct: {
            // The golden product's picture depends on the animal of the given factory; an unknown
            // factory gets the general chest.
            const RefMap* map = RefMap::GetRef(factoryID);
            if (!map) return "chest_16";
            switch (map->AnimalType) {
                case AnimalType::Chicken:
                case AnimalType::Duck: return "Upgrade_GoldEgg";
                case AnimalType::Cow: return "Upgrade_MilkGold";
                case AnimalType::Sheep: return "Upgrade_WoolGold";
                default: return "chest_16";
            }
        }
        default: return "chest_16";
    }
}
