/*
 * Builds the shop's model from the reference tables and answers lookups on it. Rows that pass
 * ShopTableCheck are grouped by kind; package rows then feed one rotating special offer, kept in
 * packageInfoDic, and one milestone offer per accepted row, kept in milestoneList. The package
 * rows have to be loaded before either sort of offer is built, because offers draw their row from
 * refPackageDic. Animal skins sit in a map of their own and are reset when the bus reports a
 * factory step upgrade. The manager owns these objects and hands out plain pointers and references
 * to them.
 */
#include "live/shop/ShopMgr.h"

#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "framework/bus/PayloadRead.h"
#include "framework/bus/Send.h"
#include "framework/refdata/RefMap.h"
#include "framework/refdata/RefShop.h"
#include "framework/refdata/RefShopPackage.h"
#include "live/shop/ShopTableCheck.h"
#include "platform/iap/IAPManager.h"

ShopMgr::~ShopMgr() {
    // The bus is a singleton too and may already be gone at shutdown, so it is asked for only
    // while it exists.
    if (subscribed_ && Send::HasInstance())
        Send::UnregisterMsg(SendType::FactoryStepUpgrade, BroadcastCallBack::Of<&ShopMgr::FactoryStepUpgrade>(this));
}

// InitMilestoneOffer reads the rows that InitPackageDic stores, so that order must stay. A second
// call rebuilds items and offers but keeps the animal entries, and subscribed_ stops the handler
// from being registered twice.
void ShopMgr::Init() {
    InitItems();
    InitPackageDic();
    InitAnimalDic();
    InitMilestoneOffer();
    if (!subscribed_) {
        Send::RegisterMsg(SendType::FactoryStepUpgrade, BroadcastCallBack::Of<&ShopMgr::FactoryStepUpgrade>(this));
        subscribed_ = true;
    }
}

void ShopMgr::InitItems() {
    // Destroys the previous ShopItemInfo objects, so pointers from an earlier GetTypeList end
    // here.
    itemInfoDic.clear();
    for (const RefShop* row : RefShop::GetList()) {
        if (!ShopTableCheck::IsValid(*row)) continue;
        itemInfoDic[row->ItemType].push_back(std::make_unique<ShopItemInfo>(row));
    }
}

// The pointers are borrowed: itemInfoDic keeps ownership, and they last until the next InitItems.
std::vector<ShopItemInfo*> ShopMgr::GetTypeList(ItemType type) const {
    std::vector<ShopItemInfo*> list;
    auto it = itemInfoDic.find(type);
    if (it == itemInfoDic.end()) return list;
    for (const auto& info : it->second) list.push_back(info.get());
    return list;
}

// The four gates test the same mode: whatever is not None opens them.
bool ShopMgr::IsIAPEnable() { return IAPManager::iapType != IAPType::None; }
bool ShopMgr::IsIAPAnimalEnable() { return IAPManager::iapType != IAPType::None; }
bool ShopMgr::IsSpecialOfferEnable() { return IAPManager::iapType != IAPType::None; }
bool ShopMgr::IsMilestoneEnable() { return IAPManager::iapType != IAPType::None; }

// ---- offer packages

void ShopMgr::InitPackageDic() {
    refPackageDic.clear();
    packageInfoDic.clear();
    for (const RefShopPackage* row : RefShopPackage::GetList()) {
        if (!ShopTableCheck::IsValid(*row)) continue;
        refPackageDic[row->PackageType].push_back(row);
    }
    // Creates the special offer now, since CheckTime walks just the entries that exist. Its
    // constructor may call back into GetRandomRefPackage, which needs refPackageDic filled by the
    // loop above.
    GetPackageInfo(ShopPackageType::SpecialOffer);
}

void ShopMgr::InitMilestoneOffer() {
    milestoneList.clear();
    auto it = refPackageDic.find(ShopPackageType::MilestoneOffer);
    if (it == refPackageDic.end()) return;
    for (const RefShopPackage* row : it->second)
        milestoneList.push_back(std::make_unique<ShopPackageInfo>(ShopPackageType::MilestoneOffer, row));
}

// Creates the entry on first use, with no row; the constructor then loads the saved one or resets.
// The reference holds until InitPackageDic clears the map.
ShopPackageInfo& ShopMgr::GetPackageInfo(ShopPackageType type) {
    auto& slot = packageInfoDic[type];
    if (!slot) slot = std::make_unique<ShopPackageInfo>(type, nullptr);
    return *slot;
}

const RefShopPackage* ShopMgr::GetRandomRefPackage(ShopPackageType type, int lastID) const {
    auto it = refPackageDic.find(type);
    if (it == refPackageDic.end()) return nullptr;
    std::vector<const RefShopPackage*> rows = it->second;
    // Filters the local copy, not the stored list. With rows 1, 2, 3 and lastID 2, the pick is
    // between 1 and 3; a sole row is kept even if it was the last one, so the offer repeats
    // instead of vanishing. A lastID of 0 means there is nothing to avoid.
    if (lastID != 0 && rows.size() > 1) std::erase_if(rows, [lastID](const RefShopPackage* r) { return r->Index == lastID; });
    if (rows.empty()) return nullptr;
    int pick = eng::Runtime::Current().random().Range(0, static_cast<int>(rows.size()));
    return rows[pick];
}

// Starts the offer by setting its own row again, which saves the row id and today as the first
// day. A factory without a milestone row is ignored.
void ShopMgr::AddMilestoneOffer(int factoryID) {
    if (ShopPackageInfo* offer = GetMilestoneOffer(factoryID)) offer->SetPackage(offer->refPackage);
}

ShopPackageInfo* ShopMgr::GetMilestoneOffer(int factoryID) {
    for (auto& offer : milestoneList) {
        if (offer->refPackage && offer->refPackage->Factory == factoryID) return offer.get();
    }
    return nullptr;
}

ShopPackageInfo* ShopMgr::GetShopPackageInfo(IAPRewardType type) {
    switch (type) {
        case IAPRewardType::SpecialOffer1:
        case IAPRewardType::SpecialOffer2:
        case IAPRewardType::SpecialOffer3: {
            ShopPackageInfo& special = GetPackageInfo(ShopPackageType::SpecialOffer);
            // Only the row on offer now counts: while it is sold as SpecialOffer2, asking for
            // SpecialOffer1 gives null.
            return special.refPackage && special.refPackage->IAPType == type ? &special : nullptr;
        }
        case IAPRewardType::MilestoneOffer2:
        case IAPRewardType::MilestoneOffer3:
            for (auto& offer : milestoneList) {
                if (offer->refPackage && offer->refPackage->IAPType == type) return offer.get();
            }
            return nullptr;
        default: return nullptr;
    }
}

void ShopMgr::CheckTime() {
    // Milestone offers live in milestoneList and are not reached from here.
    for (auto& [type, package] : packageInfoDic) package->CheckTime();
}

// ---- animal skins

void ShopMgr::InitAnimalDic() {
    for (IAPRewardType type : {IAPRewardType::AmazingChicken1, IAPRewardType::AmazingChicken2,
                               IAPRewardType::AmazingChicken3, IAPRewardType::AmazingChicken4,
                               IAPRewardType::AmazingChicken5})
        AddAnimalDic(type);
}

void ShopMgr::AddAnimalDic(IAPRewardType type) {
    // An existing entry stays, so pointers from GetAnimalInfo survive another Init.
    if (!animalInfoDic.contains(type)) animalInfoDic.emplace(type, std::make_unique<AmazingAnimalInfo>(type));
}

AmazingAnimalInfo* ShopMgr::GetAnimalInfo(IAPRewardType type) {
    auto it = animalInfoDic.find(type);
    return it == animalInfoDic.end() ? nullptr : it->second.get();
}

void ShopMgr::FactoryStepUpgrade(const Payload& payload) {
    int factoryID = 0;
    if (!ReadPayload(payload, 0, factoryID, "FactoryStepUpgrade")) return;
    FactoryInfo* factory = FactoryMgr::Instance().GetInfo(factoryID);
    if (!factory || !factory->refMap) return;
    // Each skin gets the animal type of the upgraded factory, whatever its own type is; telling
    // them apart is left to Reset.
    for (auto& [type, animal] : animalInfoDic) animal->Reset(factory->refMap->AnimalType);
}
