/*
 * Decides whether a shop row can be bought, then takes the payment and grants the item. CanUnLock
 * only reads the balances and UnLock does not check them again, so the two belong together in that
 * order. Both refuse a boost row whose item cannot be found.
 */
#include "live/shop/ShopItemInfo.h"

#include "economy/AcNumMgr.h"
#include "economy/BoostMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/FactoryMgr.h"
#include "economy/UpgradeMgr.h"
#include "engine/core/Log.h"
#include "framework/bus/Send.h"
#include "framework/refdata/RefShop.h"
#include "framework/sound/SoundMgr.h"
#include "mainui/MsgTipWindow.h"

using eng::Log;

namespace {
void ShowTip(const std::string& key, const LangArgs& args) {
    if (MsgTipWindow* tip = MsgTipWindow::Instance()) tip->ShowTip(key, args);
}
}  // namespace

bool ShopItemInfo::CanUnLock() const {
    // A boost row naming no boost item would take the price and grant nothing.
    if (refShop->ItemType == ItemType::Boost && !BoostMgr::Instance().GetInfo(refShop->Value)) {
        Log::Error("shop item " + std::to_string(refShop->ItemId) + " names no boost item " +
                   std::to_string(refShop->Value) + "; not for sale");
        return false;
    }
    const CurrencyMgr& wallet = CurrencyMgr::Instance();
    switch (refShop->UnLockType) {
        case UnLockType::None: return true;
        // A balance equal to the price is enough: 30 against a Param of 30 passes.
        case UnLockType::Gold: return wallet.m_gold >= refShop->Param;
        // Task rows are refused whatever their Param, with a log entry.
        case UnLockType::Task: Log::Error("taskinfo is null:" + std::to_string(refShop->Param)); return false;
        case UnLockType::Diamond: return wallet.m_diamond >= refShop->Param;
    }
    // Reached only by a value outside the four cases above.
    Log::Error("not define type:" + EnumName(refShop->UnLockType));
    return false;
}

void ShopItemInfo::UnLock() const {
    // Repeated ahead of the payment, so a refused boost row costs nothing even when the caller
    // skipped CanUnLock.
    if (refShop->ItemType == ItemType::Boost && !BoostMgr::Instance().GetInfo(refShop->Value)) {
        Log::Error("shop item " + std::to_string(refShop->ItemId) + " refused: no boost item " +
                   std::to_string(refShop->Value));
        return;
    }
    // The price is passed as a negative amount: a Param of 30 adds -30 diamonds.
    if (refShop->UnLockType == UnLockType::Diamond) CurrencyMgr::Instance().AddDiamond(-refShop->Param);
    switch (refShop->ItemType) {
        case ItemType::TimeWarp: {
            SoundMgr::Instance().PlaySound("cost");
            // The reward follows the income at the moment of purchase: a secondIncome of 50 and a
            // Value of 600 give 30000 cash.
            double cash = FactoryMgr::Instance().secondIncome * refShop->Value;
            CurrencyMgr::Instance().AddCoin(cash);
            ShowTip("Get {0} Cash!", {AcNumMgr::ACNum(cash, false, 3)});
            break;
        }
        case ItemType::Boost:
            SoundMgr::Instance().PlaySound("up");
            BoostMgr::Instance().AddBoost(refShop->Value, true, true);
            ShowTip("Get {0} Boost!", {refShop->Desc});
            break;
        case ItemType::ResearchCoin:
            SoundMgr::Instance().PlaySound("cost");
            UpgradeMgr::Instance().AddResearchCoin(refShop->Value);
            ShowTip("Get {0} Research Coin!", {refShop->Desc});
            break;
    }
    // Sent after the grant, so listeners that read balances or boosts see the new state.
    Send::SendMsg(SendType::UnLockItemSuccess, {static_cast<int>(ShopItemState::InUse)});
}
