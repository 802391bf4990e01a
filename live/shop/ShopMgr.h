#pragma once
#include <map>
#include <memory>
#include <vector>

#include "framework/bus/BroadcastCallBack.h"
#include "framework/core/Singleton.h"
#include "framework/refdata/IAPRewardType.h"
#include "framework/refdata/ItemType.h"
#include "framework/refdata/ShopPackageType.h"
#include "live/shop/AmazingAnimalInfo.h"
#include "live/shop/ShopItemInfo.h"
#include "live/shop/ShopPackageInfo.h"

class RefShopPackage;

// The shop model: the items by kind from the shop table, the offer packages, the animal
// skins, and the purchase-mode gates of the offer groups.
class ShopMgr : public Singleton<ShopMgr> {
public:
    ~ShopMgr() override;

    void Init();
    void OnUpdate() {}

    // A new list each call; empty for a kind without rows.
    std::vector<ShopItemInfo*> GetTypeList(ItemType type) const;

    static bool IsIAPEnable();
    static bool IsIAPAnimalEnable();
    static bool IsSpecialOfferEnable();
    static bool IsMilestoneEnable();
    static bool CanFreeGift() { return false; }

    void InitPackageDic();
    void InitMilestoneOffer();
    ShopPackageInfo& GetPackageInfo(ShopPackageType type);
    // A random row of the type, avoiding lastID when another row is left.
    const RefShopPackage* GetRandomRefPackage(ShopPackageType type, int lastID) const;
    void AddMilestoneOffer(int factoryID);
    ShopPackageInfo* GetMilestoneOffer(int factoryID);
    ShopPackageInfo* GetShopPackageInfo(IAPRewardType type);
    void CheckTime();

    void InitAnimalDic();
    AmazingAnimalInfo* GetAnimalInfo(IAPRewardType type);

    std::map<ItemType, std::vector<std::unique_ptr<ShopItemInfo>>> itemInfoDic;
    std::map<IAPRewardType, std::unique_ptr<AmazingAnimalInfo>> animalInfoDic;
    std::map<ShopPackageType, std::vector<const RefShopPackage*>> refPackageDic;
    std::map<ShopPackageType, std::unique_ptr<ShopPackageInfo>> packageInfoDic;
    std::vector<std::unique_ptr<ShopPackageInfo>> milestoneList;

private:
    void InitItems();
    void AddAnimalDic(IAPRewardType type);
    void FactoryStepUpgrade(const Payload& payload);
    bool subscribed_ = false;
};
