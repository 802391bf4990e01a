/*
 * Joins a sale bubble to its group when built, and at each showing swaps in the offer before
 * counting and announcing the bubble.
 */
#include "live/tip/TipIAPPushInfo.h"

#include "framework/bus/Send.h"
#include "live/tip/TipIAPPush.h"

TipIAPPushInfo::TipIAPPushInfo(TipIAPPush* push, TipType type) : iapPush(push) { Init(push, type); }

void TipIAPPushInfo::Show(IAPRewardType type) {
    rewardType = type;
    Use();
    Send::SendMsg(SendType::ShowTip, {static_cast<TipInfo*>(this)});
}
