/*
 * Pushes shop offers as sale bubbles on a timer. When the wait passes, the update gathers the
 * offers that can be pushed, picks one at random, notes it in hasShowList and hands it to ShowTip.
 * ShowTip can also be called directly; it skips the timer and that list. Bubbles are kept and used
 * again, with the offer set at each showing.
 */
#include "live/tip/TipIAPPush.h"

#include <algorithm>

#include "economy/FactoryMgr.h"
#include "engine/runtime/Runtime.h"
#include "framework/refdata/RefShopPackage.h"
#include "framework/save/LocalSave.h"
#include "framework/util/ToolMgr.h"
#include "live/season/SeasonMgr.h"
#include "live/shop/AmazingAnimalInfo.h"
#include "live/shop/ShopMgr.h"
#include "live/shop/ShopPackageInfo.h"
#include "live/tip/TipMgr.h"

namespace {
// Each offer type has its own saved count, which outlives the run; hasShowList does not.
std::string PushKey(IAPRewardType type) { return EnumName(type) + "_PushCount"; }

// Factory 1 was stepped up or its eighth floor is open.
bool FirstFactoryGrown() {
    FactoryMgr& factories = FactoryMgr::Instance();
    FactoryInfo* first = factories.GetInfo(1);
    return first && (first->FactoryStep() > 0 || factories.IsUnlockCount(8));
}
}  // namespace

void TipIAPPush::Init() {
    TipGroup::Init();
    // One bubble at a time, in place of the group's default of two. m_Update tests for the same
    // limit.
    maxShowCount = 1;
    // The first wait is 120 or 180 seconds, drawn in whole minutes.
    showTime = static_cast<float>(ToolMgr::Instance().RangeWithMax(2, 3) * 60);
}

void TipIAPPush::m_Update() {
    // A bubble shown by a direct ShowTip counts here too and holds the timer.
    if (curShowCount >= 1 || !TipMgr::Instance().CanShowNewTip()) return;
    curTime += static_cast<float>(eng::Runtime::Current().clock().deltaTime());
    if (curTime < showTime) return;
    curTime = 0;
    std::vector<IAPRewardType> candidates = CheckCanShowIAP();
    if (!candidates.empty()) {
        IAPRewardType pick = candidates[ToolMgr::Instance().RangeWithMax(0, static_cast<int>(candidates.size()) - 1)];
        // Noted before showing, so the timer won't draw this offer again in this run.
        hasShowList.push_back(pick);
        ShowTip(pick);
    }
    // Drawn again even when there was nothing to push: 300, 360 or 420 seconds.
    showTime = static_cast<float>(ToolMgr::Instance().RangeWithMax(5, 7) * 60);
}

bool TipIAPPush::HasShown(IAPRewardType type) const {
    return std::find(hasShowList.begin(), hasShowList.end(), type) != hasShowList.end();
}

std::vector<IAPRewardType> TipIAPPush::CheckCanShowIAP() const {
    std::vector<IAPRewardType> found;
    ShopMgr& shop = ShopMgr::Instance();
    if (ShopMgr::IsIAPAnimalEnable() && FirstFactoryGrown()) {
        for (auto& [type, animal] : shop.animalInfoDic) {
            // An animal must be still locked while its factory is open. A saved push count of 0 or
            // 1 lets it through; from 2 on it is left out.
            if (!animal->IsUnlock() && animal->IsFactoryUnlock() && !HasShown(type) && GetIAPPushCount(type) <= 1)
                found.push_back(type);
        }
    }
    // The season pass runs exactly when purchases do, as the special offers.
    if (ShopMgr::IsSpecialOfferEnable() && SeasonMgr::Instance().IsNewFeatureEnable() && FirstFactoryGrown()) {
        auto add = [&](const ShopPackageInfo& offer) {
            // An empty slot, with package 0 or no row, has no type to offer.
            if (offer.PackageID() == 0 || !offer.refPackage) return;
            IAPRewardType type = offer.refPackage->IAPType;
            // Packages have no limit by saved count, unlike the animals above.
            if (!HasShown(type)) found.push_back(type);
        };
        for (auto& [kind, offer] : shop.packageInfoDic) add(*offer);
        for (auto& offer : shop.milestoneList) add(*offer);
    }
    return found;
}

void TipIAPPush::ShowTip(IAPRewardType rewardType) {
    TipIAPPushInfo* tip = nullptr;
    for (auto& info : infoList) {
        if (info->canUse) {
            tip = static_cast<TipIAPPushInfo*>(info.get());
            break;
        }
    }
    // No free bubble, so the list grows by one. The list holds owning pointers, so bubbles already
    // handed out keep their addresses when it grows.
    if (!tip) {
        infoList.push_back(std::make_unique<TipIAPPushInfo>(this, TipType::IAPPush));
        tip = static_cast<TipIAPPushInfo*>(infoList.back().get());
    }
    tip->Show(rewardType);
}

void TipIAPPush::AddIAPPushCount(IAPRewardType type) { LocalSave::SetInt(PushKey(type), GetIAPPushCount(type) + 1); }

int TipIAPPush::GetIAPPushCount(IAPRewardType type) const { return LocalSave::GetInt(PushKey(type), 0); }
