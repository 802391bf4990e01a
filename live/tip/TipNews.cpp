/*
 * Builds one news tip per reference row and asks for a random one whenever the timer reaches
 * spawnTime.
 */
#include "live/tip/TipNews.h"

#include "engine/runtime/Runtime.h"
#include "framework/refdata/RefTipNews.h"
#include "live/tip/TipMgr.h"

void TipNews::Init() {
    TipGroup::Init();
    maxShowCount = 1;
}

void TipNews::InitDic() {
    for (const auto& [index, row] : RefTipNews::GetMap()) {
        auto tip = std::make_unique<TipNewsInfo>();
        tip->Init(this, row);
        infoList.push_back(std::move(tip));
    }
}

void TipNews::m_Update() {
    // Returning before the timer advances pauses it without clearing it: 100 seconds gathered
    // before a gift appears still count afterwards.
    if (!TipMgr::Instance().CanShowNews() || curShowCount >= maxShowCount) return;
    curTime += static_cast<float>(eng::Runtime::Current().clock().deltaTime());
    if (curTime < spawnTime) return;
    curTime = 0;
    RandomTip();
}

void TipNews::Reborn() {
    TipGroup::Reborn();
    curTime = 0;
}
