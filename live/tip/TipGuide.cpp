/*
 * Lets hints rest one by one and, each time the group's wait passes, shows one that is both rested
 * and useful now.
 */
#include "live/tip/TipGuide.h"

#include "engine/runtime/Runtime.h"
#include "framework/bus/Send.h"
#include "framework/refdata/RefTipGuide.h"
#include "framework/util/ToolMgr.h"

void TipGuide::InitDic() {
    for (const auto& [index, row] : RefTipGuide::GetMap()) {
        auto tip = std::make_unique<TipGuideInfo>();
        tip->Init(this, row);
        infoList.push_back(std::move(tip));
    }
}

void TipGuide::m_Update() {
    // A full group stops everything below, the rests of the other hints included.
    if (curShowCount >= maxShowCount) return;
    for (auto& tip : infoList) tip->m_Update();
    curRandomTime += static_cast<float>(eng::Runtime::Current().clock().deltaTime());
    if (curRandomTime < randomTime) return;
    // Cleared before the search, so a draw that finds no hint also costs a whole wait.
    curRandomTime = 0;
    std::vector<TipGuideInfo*> ready;
    for (auto& tip : infoList) {
        auto* guide = static_cast<TipGuideInfo*>(tip.get());
        // The cheap flag goes first; the game state is asked about rested hints only.
        if (guide->canUse && guide->CheckCanUse()) ready.push_back(guide);
    }
    if (ready.empty()) return;
    TipGuideInfo* pick = ready[ToolMgr::Instance().RangeWithMax(0, static_cast<int>(ready.size()) - 1)];
    pick->Use();
    Send::SendMsg(SendType::ShowTip, {static_cast<TipInfo*>(pick)});
}

void TipGuide::Reborn() {
    TipGroup::Reborn();
    curRandomTime = 0;
}
