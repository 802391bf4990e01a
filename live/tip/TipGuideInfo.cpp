/*
 * Gives each hint a rest before it can show and decides whether its advice applies at the moment.
 * A hint starts resting, becomes free when m_Update has run curTime down, and rests again on
 * Recycle. Being free isn't enough to be shown: TipGuide also asks CheckCanUse at the time of the
 * draw.
 */
#include "live/tip/TipGuideInfo.h"

#include "economy/CEOMgr.h"
#include "economy/FactoryMgr.h"
#include "economy/UpgradeMgr.h"
#include "engine/runtime/Runtime.h"
#include "farm/FarmMgr.h"
#include "framework/flags/JsonMgr.h"
#include "framework/refdata/RefTipGuide.h"
#include "live/tip/TipGuide.h"

void TipGuideInfo::Init(TipGuide* group, const RefTipGuide* row) {
    TipInfo::Init(group, TipType::Guide);
    tipGuide = group;
    refTipGuide = row;
    // Overrides the base default of true, so a new hint must rest first.
    canUse = false;
    curTime = row ? row->Time : 0;
}

void TipGuideInfo::Recycle() {
    if (canUse) return;
    // Leaves canUse false, unlike the base Recycle. A hint that was still resting isn't counted,
    // but its rest starts over.
    Uncount();
    curTime = refTipGuide ? refTipGuide->Time : 0;
}

void TipGuideInfo::m_Update() {
    // A hint on show has curTime at 0 and waits for Recycle to set its next rest.
    if (canUse || onShow || curTime <= 0) return;
    curTime -= static_cast<float>(eng::Runtime::Current().clock().deltaTime());
    if (curTime > 0) return;
    curTime = 0;
    canUse = true;
}

bool TipGuideInfo::CheckCanUse() const {
    if (!refTipGuide) return false;
    const JsonInfo& flags = JsonMgr::Instance().jsonInfo;
    switch (refTipGuide->TipGuideType) {
        case TipGuideType::Upgrade: {
            FactoryMgr& factories = FactoryMgr::Instance();
            FactoryInfo* factory = factories.GetInfo(factories.CurFactoryID());
            // Looks at the current factory only; no factory means no hint.
            return factory && factory->GetCanUpgradeCount() > 0;
        }
        case TipGuideType::Research:
            return flags.extra_upgrade_enable && UpgradeMgr::Instance().GetCanUpgradeCount() > 0 &&
                   UpgradeMgr::IsNewFeatureEnable();
        case TipGuideType::Achievement: return flags.achievement_enable;
        case TipGuideType::Farm: return CEOMgr::Instance().CanUnlockOrUpgrade() || FarmMgr::Instance().CanUnlockOrUpgrade();
        default: return true;
    }
}

std::string TipGuideInfo::GetIconStr(bool isBtnIcon, int) const {
    if (isBtnIcon || !refTipGuide) return "tip!03";
    return refTipGuide->IconStr;
}
