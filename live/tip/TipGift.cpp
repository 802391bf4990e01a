/*
 * Runs two separate waits, one for free gifts and one for golden products, and shows a matching
 * tip when either passes. Both waits advance only while the group has room and TipMgr allows a new
 * tip. Showing goes through ShowFree, which counts the tip in the group, and a full group sets
 * both waits back to zero. The tips themselves are built once from the gift table, and a draw
 * looks them up by type.
 */
#include "live/tip/TipGift.h"

#include "economy/ManagerCardMgr.h"
#include "economy/UpgradeMgr.h"
#include "economy/WorldMgr.h"
#include "engine/runtime/Runtime.h"
#include "framework/bus/Send.h"
#include "framework/refdata/RefTipGift.h"
#include "framework/util/ToolMgr.h"
#include "live/tip/TipMgr.h"

void TipGift::InitDic() {
    for (const auto& [index, row] : RefTipGift::GetMap()) {
        auto tip = std::make_unique<TipGiftInfo>();
        tip->Init(this, row);
        infoList.push_back(std::move(tip));
    }
    // The first gift comes sooner than the later ones: 50 to 80 seconds against a base of 120.
    giftTime = static_cast<float>(ToolMgr::Instance().RangeWithMax(50, 80));
    goldTime = baseGoldTime;
}

void TipGift::m_Update() {
    // While this fails the waits stand still and keep what they have gathered.
    if (curShowCount < maxShowCount && TipMgr::Instance().CanShowNewTip()) {
        float dt = static_cast<float>(eng::Runtime::Current().clock().deltaTime());
        curTime += dt;
        if (curTime >= giftTime) {
            curTime = 0;
            // Read again after each draw, so a change in the card bonus counts from the next wait
            // on. A revenue of 20 gives 100 seconds.
            giftTime = baseGiftTime - ManagerCardMgr::Instance().GetRevenue(ManagerCardSkill::RandomGiftTime, 0);
            RandomTip();
        }
        // If the gift above has just filled the group, ChangeShowCount has cleared this wait too,
        // so gold starts over.
        curGoldTime += dt;
        if (curGoldTime >= goldTime) {
            curGoldTime = 0;
            RandomGold();
        }
    }
    for (auto& tip : infoList) tip->m_Update();
}

void TipGift::ChangeShowCount(int count) {
    TipGroup::ChangeShowCount(count);
    // Runs after the base has updated the count. As the waits don't advance in a full group, a
    // slot that frees up is followed by a whole wait.
    if (curShowCount != maxShowCount) return;
    curTime = 0;
    curGoldTime = 0;
}

TipGiftType TipGift::DrawGiftType() const {
    eng::Random& random = eng::Runtime::Current().random();
    // With firstGift set the limit is 1, which a draw from 0 to 1 can't exceed, so the first draw
    // always gives a type.
    if (random.Range(0.f, 1.f) > (firstGift ? 1.f : 0.5f)) return TipGiftType::None;
    float q = random.Range(0.f, 1.f);
    // Without the feature, cash takes 80% and diamonds 20%. With it, cash takes half, research
    // coins the 30% between 0.5 and 0.8, and diamonds the rest.
    if (!UpgradeMgr::IsNewFeatureEnable()) return q > 0.8f ? TipGiftType::Diamond : TipGiftType::Cash;
    if (q <= 0.5f) return TipGiftType::Cash;
    return q > 0.8f ? TipGiftType::Diamond : TipGiftType::ResearchCoin;
}

void TipGift::RandomTip() {
    TipGiftInfo* tip = GetGiftTip(DrawGiftType());
    // Leaves firstGift set, so the sure draw is kept until a gift really goes on show.
    if (!tip || !tip->canUse) return;
    firstGift = false;
    ShowFree(tip);
}

void TipGift::RandomGold() {
    float bonus = UpgradeMgr::Instance().GetProfit(ProfitType::GoldProduct, WorldMgr::Instance().CurWorldID()) +
                  ManagerCardMgr::Instance().GetRevenue(ManagerCardSkill::GoldProductProb, 0);
    // A summed bonus of 0.4 cuts the wait from 180 to 160 seconds. It is set even when no golden
    // product can be shown this time.
    goldTime = baseGoldTime - 50 * bonus;
    TipGiftInfo* tip = GetGiftTip(TipGiftType::GoldProduct);
    if (tip && tip->canUse) ShowFree(tip);
}

void TipGift::ShowFree(TipGiftInfo* tip) {
    tip->Use();
    Send::SendMsg(SendType::ShowTip, {static_cast<TipInfo*>(tip)});
}

TipGiftInfo* TipGift::GetGiftTip(TipGiftType type) {
    for (auto& tip : infoList) {
        auto* gift = static_cast<TipGiftInfo*>(tip.get());
        // The cast holds because InitDic puts nothing but TipGiftInfo in the list. The first row
        // of a type wins.
        if (gift->refTipGift && gift->refTipGift->TipGiftType == type) return gift;
    }
    return nullptr;
}

void TipGift::Reborn() {
    TipGroup::Reborn();
    curTime = 0;
    curGoldTime = 0;
}
