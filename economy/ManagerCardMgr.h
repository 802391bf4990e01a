#pragma once
#include <map>
#include <memory>
#include <vector>

#include "economy/ManagerCardInfo.h"
#include "framework/core/Singleton.h"
#include "framework/refdata/RefManagerCardSkill.h"

// The pool a card belongs to: hireable, offer, VIP or season.
enum class ManagerCardIAPGetType { Null = 0, IAP = 1, VIP = 2, Season = 3 };

// Manager cards: every card, the hire count and the summed skills the economy reads.
class ManagerCardMgr : public Singleton<ManagerCardMgr> {
public:
    static constexpr const char* MANAGER_HIRE_COUNT = "MANAGER_HIRE_COUNT";

    void Init();
    void InitDic();
    void Reborn() {}

    ManagerCardInfo* GetCardInfo(int index);
    float GetRevenue(ManagerCardSkill skill, int factoryID) const;
    void CountAllRevenue();
    int GetUnlockCount() const;
    const RefManagerCardLv* GetRefLv(ManagerCardRarity rarity, int lv) const;

    int HireCount() const { return m_hireCount; }
    void SetHireCount(int value);
    int GetHireCost() const { return 10 * m_hireCount + 10; }
    bool CanHire() const;
    // The hired card, or nullptr when nothing was hired (too few diamonds or no card
    // left); the price is paid only when a card was found.
    ManagerCardInfo* RandomHire();
    bool HasMgrCardLock() const;
    std::vector<int> GetCanHireList();
    int GetRandomCard(const std::vector<int>& ids);
    int GetRandomIAPCard(ManagerCardIAPGetType type, int removeCard);
    // Chest rewards: cards drawn from the owned cards of the rarities, plus by chance one new
    // hireable card (reported in newMgrCardID); sorted by id.
    std::vector<int> GetChestManagerCardList(const std::vector<ManagerCardRarity>& rarities, int count, int lv,
                                             int& newMgrCardID, bool isLuck = false);
    static int NewCardChance(int chestLv);
    std::vector<int> GetRarityList(ManagerCardRarity rarity, bool includeIAP, bool includeLock) const;
    // Cards in display order: owned first, each group by id.
    std::vector<ManagerCardInfo*> GetSortedList() const;
    static const char* GetRarityBG(ManagerCardRarity rarity);
    static bool IsEnable() { return true; }
    static bool IsNewFeatureEnable();

    std::map<int, std::unique_ptr<ManagerCardInfo>> cardDic;
    std::vector<ManagerCardInfo*> cardOrder;  // table order
    std::map<ManagerCardRarity, std::vector<int>> rarityDic;
    std::map<int, std::vector<int>> typeDic;
    std::map<ManagerCardRarity, std::vector<const RefManagerCardLv*>> lvDic;
    std::map<int, int> targetDic;
    float allRevenueMul = 0;
    float offlineRevenueMul = 0;
    int m_hireCount = 0;

private:
    ManagerCardInfo* PickHireCard();
};
