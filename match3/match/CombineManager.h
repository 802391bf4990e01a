#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "match3/match/BonusItemCombiner.h"
#include "match3/match/Combine.h"

class FieldBoard;
class Item;

// Finds runs of three or more, merges crossings and picks each group's bonus kind.
class CombineManager {
public:
    using Map = std::unordered_map<const Item*, CombinePtr>;

    CombineManager() = default;
    explicit CombineManager(std::vector<ItemCombineBehaviour> patterns) : bonusItemCombiner(std::move(patterns)) {}

    std::vector<CombinePtr> GetCombines(FieldBoard& field, std::vector<CombinePtr>* allFoundCombines,
                                        SSItemsTypes prioritiseItem = SSItemsTypes::NONE);
    std::vector<CombinePtr> CheckCombines(Map& d, const std::vector<CombinePtr>& foundCombines);
    std::vector<std::vector<Item*>> GetCombinedItems(FieldBoard& field, bool setNextItemType);
    CombinePtr MergeCombines(const Combine& comb1, const Combine& comb2);
    SSItemsTypes SetNextItemType(Combine& combine, std::vector<ItemTemplate>& found);

    BonusItemCombiner bonusItemCombiner;
    SSItemsTypes prioritiseItem = SSItemsTypes::NONE;

private:
    void CheckMatches(Item* piece);
    // An empty group, by its index in the pool: a pooled one no one else holds, else a new one.
    size_t FreshCombine();

    // Each piece's group during one search (open addressing on the piece's address).
    class PieceGroups {
    public:
        void Reset(size_t pieces);
        const size_t* Find(const Item* piece);
        void Set(const Item* piece, size_t group);

    private:
        struct Slot {
            const Item* piece = nullptr;
            uint32_t generation = 0;  // the slot is used in the search of this number
            size_t group = 0;
        };
        Slot& SlotOf(const Item* piece);
        std::vector<Slot> slots_;
        uint32_t generation_ = 0;
    };
    static bool CheckColor(const Item* piece, const Item* neighbour);
    void TrimToFullestLine(Combine& c);

    std::vector<CombinePtr> match3Combines_;
    Map dic_;
    std::vector<CombinePtr> pool_;  // groups of earlier searches, reused once released
    size_t nextSpare_ = 0;
    PieceGroups groups_;
    bool vChecking_ = false;
    struct Line {
        int key, count;
        size_t first;  // index of its first piece
    };
    std::vector<Line> lines_;  // TrimToFullestLine's, kept between calls
};
