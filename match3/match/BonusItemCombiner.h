#pragma once
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "match3/core/M3Types.h"

class Combine;
class Item;

// One grid cell of a pattern or of a group.
struct ItemTemplate {
    glm::vec2 position{0, 0};
    bool item = false;
    Item* itemRef = nullptr;
    bool Equals(const ItemTemplate& o) const;
};

// An authored pattern set of one bonus kind (5 x 5 grids).
struct ItemCombineBehaviour {
    SSItemsTypes itemType = SSItemsTypes::NONE;
    int priority = 100;
    std::vector<std::vector<ItemTemplate>> matrix;
};

struct PatternMatrix {
    std::vector<ItemTemplate> matrix;
    glm::vec2 nodeItem{0, 0};
    int required = 0;  // occupied cells: a group with fewer never fits
};

struct TypeMatrix {
    SSItemsTypes itemType = SSItemsTypes::NONE;
    std::vector<PatternMatrix> matrices;
};

// Decides which bonus a group's shape earns.
class BonusItemCombiner {
public:
    static constexpr int maxCols = 5;
    static constexpr int maxRows = 5;

    BonusItemCombiner();
    explicit BonusItemCombiner(std::vector<ItemCombineBehaviour> behaviours);

    // Pattern components stored under "Items" (data/Items/ItemCombine.json).
    static std::vector<ItemCombineBehaviour> LoadBehaviours();
    static std::vector<ItemCombineBehaviour> ParseBehaviours(const std::string& jsonText);

    SSItemsTypes GetBonusCombine(const Combine& combine, std::vector<ItemTemplate>& foundItems,
                                 SSItemsTypes prioritiseItem);
    static SSItemsTypes GetCombineType(SSItemsTypes prioritiseItem, const std::vector<SSItemsTypes>& types);
    // Priority of a kind's patterns; 100 when none.
    int PriorityOf(SSItemsTypes kind) const;

    const std::vector<TypeMatrix>& patterns() const { return bonusCombinesPatterns_; }

    static std::vector<ItemTemplate> SimplifyArray(const std::vector<ItemTemplate>& cells);
    static glm::vec2 GetBaseNode(const std::vector<ItemTemplate>& cells);
    static bool CompareMatrix(const std::vector<ItemTemplate>& compare, const std::vector<ItemTemplate>& pattern,
                              std::vector<ItemTemplate>& found);

private:
    struct Runs;
    void FillPatterns();
    static bool ComparePlaced(const std::vector<ItemTemplate>& compare, const std::vector<ItemTemplate>& pattern,
                              glm::vec2 placed, Runs& runs, std::vector<ItemTemplate>& found);
    static std::vector<ItemTemplate> ConvertCombine(const Combine& combine);
    static std::vector<ItemTemplate> RotateMatrix(const std::vector<ItemTemplate>& cells, float degrees);

    std::vector<ItemCombineBehaviour> behaviours_;
    std::vector<TypeMatrix> bonusCombinesPatterns_;
    std::vector<std::pair<SSItemsTypes, int>> priorities_;
    size_t bonusCombineListCount_ = 0;
    int fewestRequired_ = 1 << 20;  // occupied cells of the smallest pattern
};
