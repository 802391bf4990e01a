#pragma once

class RefShop;

// What a shop purchase reports.
enum class ShopItemState { InUse = 0, CanUse = 1, Lock = 2 };

// One row of the shop table: a time warp, a boost item or a pile of research coins, bought with
// diamonds as often as the player likes.
class ShopItemInfo {
public:
    explicit ShopItemInfo(const RefShop* row) : refShop(row) {}

    bool CanUnLock() const;
    // Pays and grants; callers check CanUnLock first.
    void UnLock() const;

    const RefShop* refShop;
};
