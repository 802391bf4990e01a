/*
 * Builds the cards from the tables, indexes them by id, rarity, pool and fixed hire number, and
 * draws from those indexes for hires, offers and chests. InitDic must run before the lookups and
 * draws. cardDic owns the cards and the other indexes hold ids or plain pointers into it. Hiring
 * picks a card, takes the price, raises the count and unlocks the card, which in turn calls back
 * into CountAllRevenue. The draws that return an id use 0 for no card.
 */
#include "economy/ManagerCardMgr.h"

#include <algorithm>

#include "economy/CurrencyMgr.h"
#include "economy/FactoryMgr.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "framework/save/LocalSave.h"
#include "framework/util/ToolMgr.h"

namespace {
// The count must be at least 1, so callers test for an empty list first.
int Uniform(int count) { return ToolMgr::Instance().RangeWithMax(0, count - 1); }
}  // namespace

void ManagerCardMgr::Init() {
    m_hireCount = LocalSave::GetInt(MANAGER_HIRE_COUNT, 0);
    InitDic();
}

// Clearing cardDic destroys the old cards, so a ManagerCardInfo pointer kept from before a rebuild
// dangles.
void ManagerCardMgr::InitDic() {
    cardDic.clear();
    cardOrder.clear();
    rarityDic.clear();
    typeDic.clear();
    lvDic.clear();
    targetDic.clear();
    // Levels go in before the cards, because the ManagerCardInfo constructor looks up its level
    // rows through GetRefLv.
    for (const RefManagerCardLv* row : RefManagerCardLv::GetList()) lvDic[row->Rarity].push_back(row);
    for (const RefManagerCard* row : RefManagerCard::GetList()) {
        auto card = std::make_unique<ManagerCardInfo>(row);
        cardOrder.push_back(card.get());
        cardDic[row->Index] = std::move(card);
        rarityDic[row->Rarity].push_back(row->Index);
        typeDic[row->IAPGet].push_back(row->Index);
        // A TargetCount of 0 means the card is not tied to a hire number.
        if (row->TargetCount == 0) continue;
        // When two cards claim the same hire number, the earlier one in table order keeps it.
        if (targetDic.count(row->TargetCount)) {
            eng::Log::Error("RefManagerCard " + std::to_string(row->Index) + ": hire number " +
                            std::to_string(row->TargetCount) + " already names card " +
                            std::to_string(targetDic[row->TargetCount]));
            continue;
        }
        targetDic[row->TargetCount] = row->Index;
    }
    CountAllRevenue();
}

ManagerCardInfo* ManagerCardMgr::GetCardInfo(int index) {
    auto it = cardDic.find(index);
    return it == cardDic.end() ? nullptr : it->second.get();
}

// Locked cards add nothing here, although GetSkillEffect would still return a value for them.
float ManagerCardMgr::GetRevenue(ManagerCardSkill skill, int factoryID) const {
    float sum = 0;
    for (const ManagerCardInfo* card : cardOrder) {
        if (card->IsOwned()) sum += card->GetSkillEffect(skill, factoryID);
    }
    return sum;
}

// Passing factory 0 leaves out rows tied to a factory, so these two sums take in just the rows
// that name none. They are cached and go stale unless this runs after each level change.
void ManagerCardMgr::CountAllRevenue() {
    allRevenueMul = GetRevenue(ManagerCardSkill::AllFactoryUp, 0);
    offlineRevenueMul = GetRevenue(ManagerCardSkill::OfflineGainUp, 0);
}

int ManagerCardMgr::GetUnlockCount() const {
    return static_cast<int>(std::count_if(cardOrder.begin(), cardOrder.end(), [](auto* c) { return c->IsOwned(); }));
}

const RefManagerCardLv* ManagerCardMgr::GetRefLv(ManagerCardRarity rarity, int lv) const {
    auto it = lvDic.find(rarity);
    if (it == lvDic.end()) return nullptr;
    for (const RefManagerCardLv* row : it->second) {
        if (row->Level == lv) return row;
    }
    return nullptr;
}

void ManagerCardMgr::SetHireCount(int value) {
    m_hireCount = value;
    LocalSave::SetInt(MANAGER_HIRE_COUNT, value);
}

bool ManagerCardMgr::CanHire() const { return CurrencyMgr::Instance().Diamond() >= GetHireCost(); }

ManagerCardInfo* ManagerCardMgr::PickHireCard() {
    // Hire numbers start at 1: after 4 hires the next one looks up 5. If that card is already
    // owned, the hire falls through to the random draw.
    auto target = targetDic.find(m_hireCount + 1);
    if (target != targetDic.end()) {
        ManagerCardInfo* card = GetCardInfo(target->second);
        if (card && !card->IsOwned()) return card;
    }
    return GetCardInfo(GetRandomCard(GetCanHireList()));
}

ManagerCardInfo* ManagerCardMgr::RandomHire() {
    if (!CanHire()) return nullptr;
    ManagerCardInfo* card = PickHireCard();
    // Checked before paying, so an empty pool costs nothing and does not raise the hire count.
    if (!card) return nullptr;
    // The price depends on m_hireCount, so it is taken before the count goes up: after 3 hires it
    // is 40, and it would be 50 one line later.
    CurrencyMgr::Instance().AddDiamond(-GetHireCost());
    SetHireCount(m_hireCount + 1);
    card->Unlock();
    return card;
}

bool ManagerCardMgr::HasMgrCardLock() const {
    auto it = typeDic.find(static_cast<int>(ManagerCardIAPGetType::Null));
    if (it == typeDic.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(), [this](int id) {
        auto card = cardDic.find(id);
        return card != cardDic.end() && !card->second->IsOwned();
    });
}

// Unowned cards of the Null pool, narrowed to those whose factory is unlocked. If that leaves
// none, the whole unowned set is returned, so hiring can go on while a card is left.
std::vector<int> ManagerCardMgr::GetCanHireList() {
    std::vector<int> open, all;
    for (int id : typeDic[static_cast<int>(ManagerCardIAPGetType::Null)]) {
        ManagerCardInfo* card = GetCardInfo(id);
        if (!card || card->IsOwned()) continue;
        all.push_back(id);
        if (card->IsFactoryUnlock()) open.push_back(id);
    }
    return open.empty() ? all : open;
}

// Weighted draw over Prob. With weights 10, 30 and 60 and r = 35, the running sum goes 10, 40 and
// stops at the second card.
int ManagerCardMgr::GetRandomCard(const std::vector<int>& ids) {
    std::vector<ManagerCardInfo*> cards;
    float total = 0;
    for (int id : ids) {
        ManagerCardInfo* card = GetCardInfo(id);
        // Cards at the top level drop out and their weight is left out of the total too.
        if (!card || !card->nextRefLv) continue;
        cards.push_back(card);
        total += card->refCard->Prob;
    }
    if (cards.empty()) return 0;
    float r = eng::Runtime::Current().random().Range(0.0f, total);
    float running = 0;
    for (ManagerCardInfo* card : cards) {
        running += card->refCard->Prob;
        if (running >= r) return card->Index();
    }
    return cards.back()->Index();
}

// Tries unowned cards with an unlocked factory, then other unowned ones, each with equal chance.
// For the IAP pool alone, a third step falls back to owned cards that can still gain a level; the
// other pools give 0. removeCard is kept out of all three.
int ManagerCardMgr::GetRandomIAPCard(ManagerCardIAPGetType type, int removeCard) {
    auto it = typeDic.find(static_cast<int>(type));
    if (it == typeDic.end()) return 0;
    std::vector<int> preferred, others, fallback;
    for (int id : it->second) {
        ManagerCardInfo* card = GetCardInfo(id);
        if (!card || id == removeCard) continue;
        if (card->nextRefLv) fallback.push_back(id);
        if (card->IsOwned()) continue;
        (card->IsFactoryUnlock() ? preferred : others).push_back(id);
    }
    const std::vector<int>* pool = !preferred.empty() ? &preferred : &others;
    if (pool->empty() && type == ManagerCardIAPGetType::IAP) pool = &fallback;
    if (pool->empty()) return 0;
    return (*pool)[Uniform(static_cast<int>(pool->size()))];
}

// A percentage, compared with a roll from 1 to 100: at level 2, rolls 1 to 30 bring a new card,
// and level 3 passes on every roll.
int ManagerCardMgr::NewCardChance(int chestLv) {
    switch (chestLv) {
        case 1: return 5;
        case 2: return 30;
        case 3: return 100;
        default: return 3 * chestLv;
    }
}

// Picks ids without granting anything. Each bag holds the owned cards of one rarity; a draw first
// chooses a bag evenly and then a card in it, so cards in a small bag come up more often. The
// result is shorter than count when the bags run out.
std::vector<int> ManagerCardMgr::GetChestManagerCardList(const std::vector<ManagerCardRarity>& rarities, int count,
                                                         int lv, int& newMgrCardID, bool) {
    newMgrCardID = 0;
    std::vector<std::vector<int>> bags;
    for (ManagerCardRarity rarity : rarities) {
        std::vector<int> bag = GetRarityList(rarity, true, false);
        if (!bag.empty()) bags.push_back(std::move(bag));
    }
    std::vector<int> result;
    int a = ToolMgr::Instance().RangeWithMax(1, 100);
    std::vector<int> canHire = GetCanHireList();
    if (NewCardChance(lv) >= a && !canHire.empty()) {
        newMgrCardID = canHire[Uniform(static_cast<int>(canHire.size()))];
        result.push_back(newMgrCardID);
        // The new card takes one of the places: with count 3, two draws are left.
        --count;
    }
    for (int i = 0; i < count && !bags.empty(); ++i) {
        int b = Uniform(static_cast<int>(bags.size()));
        std::vector<int>& bag = bags[b];
        int c = Uniform(static_cast<int>(bag.size()));
        result.push_back(bag[c]);
        // Drawn cards leave their bag, and a bag that becomes empty is removed so that Uniform is
        // not called with 0. The bag must be erased last, since the reference points into bags.
        bag.erase(bag.begin() + c);
        if (bag.empty()) bags.erase(bags.begin() + b);
    }
    std::sort(result.begin(), result.end());
    return result;
}

std::vector<int> ManagerCardMgr::GetRarityList(ManagerCardRarity rarity, bool includeIAP, bool includeLock) const {
    std::vector<int> out;
    auto it = rarityDic.find(rarity);
    if (it == rarityDic.end()) return out;
    for (int id : it->second) {
        // The at call relies on InitDic having put each id into both rarityDic and cardDic.
        const ManagerCardInfo* card = cardDic.at(id).get();
        if (!includeIAP && card->refCard->IAPGet != static_cast<int>(ManagerCardIAPGetType::Null)) continue;
        if (!includeLock && !card->IsOwned()) continue;
        out.push_back(id);
    }
    return out;
}

std::vector<ManagerCardInfo*> ManagerCardMgr::GetSortedList() const {
    // Sorts a copy, so cardOrder stays in table order.
    std::vector<ManagerCardInfo*> list = cardOrder;
    std::stable_sort(list.begin(), list.end(), [](const ManagerCardInfo* a, const ManagerCardInfo* b) {
        if (a->IsOwned() != b->IsOwned()) return a->IsOwned();
        return a->Index() < b->Index();
    });
    return list;
}

const char* ManagerCardMgr::GetRarityBG(ManagerCardRarity rarity) {
    switch (rarity) {
        case ManagerCardRarity::Rare: return "charIconBg02";
        case ManagerCardRarity::Epic: return "charIconBg03";
        case ManagerCardRarity::Legendary: return "charIconBg04";
        default: return "charIconBg01";
    }
}

bool ManagerCardMgr::IsNewFeatureEnable() {
    FactoryMgr& factories = FactoryMgr::Instance();
    FactoryInfo* first = factories.GetInfo(1);
    return first && (first->FactoryStep() > 0 || factories.IsUnlockCount(6));
}
