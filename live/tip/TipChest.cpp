/*
 * Offers chest tips at random intervals. Init creates one tip for each chest level, m_Update
 * counts down to the next offer, and RandomChest draws a level by weight and uses its tip if it is
 * free.
 */
#include "live/tip/TipChest.h"

#include "economy/ManagerCardMgr.h"
#include "engine/runtime/Runtime.h"
#include "framework/util/ToolMgr.h"
#include "live/tip/TipMgr.h"

void TipChest::Init() {
    TipGroup::Init();
    maxShowCount = 3;
    // Drawn in minutes and kept in seconds: a 2 gives 120.
    showTime = static_cast<float>(ToolMgr::Instance().RangeWithMax(2, 3) * 60);
    for (int lv = 1; lv <= maxChestLv; ++lv) {
        auto tip = std::make_unique<TipChestInfo>(lv);
        TipChestInfo* raw = tip.get();
        infoList.push_back(std::move(tip));
        raw->Init(this, TipType::Chest, lv);
    }
}

void TipChest::m_Update() {
    // The timer stands still while the group is full or no new tip may show, and resumes where it
    // stopped.
    if (curShowCount >= maxShowCount || !TipMgr::Instance().CanShowNewTip()) return;
    curTime += static_cast<float>(eng::Runtime::Current().clock().deltaTime());
    if (curTime < showTime) return;
    curTime = 0;
    float skill = ManagerCardMgr::Instance().GetRevenue(ManagerCardSkill::RandomChestTime, 0);
    // The manager skill shortens the wait in seconds: a draw of 4 with a skill of 30 gives 210.
    showTime = static_cast<float>(ToolMgr::Instance().RangeWithMax(3, 5) * 60) - skill;
    RandomChest();
}

TipChestInfo* TipChest::GetInfo(int lv) {
    for (auto& tip : infoList) {
        auto* chest = static_cast<TipChestInfo*>(tip.get());
        if (chest->lv == lv) return chest;
    }
    return nullptr;
}

void TipChest::RandomChest() {
    int lv = ToolMgr::Instance().GetRandomForProbList(chestProbDic, 0);
    if (lv < 1 || static_cast<int>(infoList.size()) < lv) return;
    // Init adds the levels in order from 1, so level 3 sits at position 2.
    TipInfo* tip = infoList[lv - 1].get();
    if (tip->canUse) tip->Use();
}
