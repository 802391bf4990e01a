#pragma once
#include <array>
#include <cstdint>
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

// A group or a pattern as a grid of at most 5 x 5 cells; bit row * 5 + col is set where a piece is.
struct CellGrid {
    static constexpr int kSide = 5;
    int cols = 0, rows = 0;
    uint32_t mask = 0;
    std::array<Item*, kSide * kSide> refs{};

    static int Bit(int col, int row) { return row * kSide + col; }
    bool Has(int col, int row) const { return (mask >> Bit(col, row) & 1u) != 0; }
    void Set(int col, int row, Item* ref);
    int Count() const;
    // Most cells in one row, and in one column.
    int WidestRow() const;
    int TallestColumn() const;
    ItemTemplate Cell(int col, int row) const;
};

struct PatternMatrix {
    CellGrid grid;
    glm::ivec2 nodeItem{0, 0};
    int required = 0;             // occupied cells: a group with fewer never fits
    int widestRow = 0;            // a group with no row (column) this full never fits either
    int tallestColumn = 0;
    bool twoDimensional = false;  // spans two rows and two columns
    bool oneInEachCol = false;    // no two cells share a column
    bool oneInEachRow = false;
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
    // Pieces of the smallest pattern: a group with fewer earns no bonus.
    int FewestRequired() const { return fewestRequired_; }

    const std::vector<TypeMatrix>& patterns() const { return bonusCombinesPatterns_; }

private:
    struct Runs;
    void FillPatterns();
    static bool ComparePlaced(const CellGrid& group, const PatternMatrix& pattern, glm::ivec2 placed, Runs& runs,
                              std::vector<ItemTemplate>& found);
    // The group's pieces within 5 x 5 cells of its top-left one, cut to the cells they fill.
    static CellGrid GroupGrid(const Combine& combine);
    static CellGrid PatternGrid(const std::vector<ItemTemplate>& cells);
    // The cell counted in the most unbroken rows and columns, weighted by their length.
    static glm::ivec2 BaseNode(const CellGrid& grid);
    static std::vector<ItemTemplate> SimplifyArray(const std::vector<ItemTemplate>& cells);
    static std::vector<ItemTemplate> RotateMatrix(const std::vector<ItemTemplate>& cells, float degrees);

    std::vector<ItemCombineBehaviour> behaviours_;
    std::vector<TypeMatrix> bonusCombinesPatterns_;
    std::vector<std::pair<SSItemsTypes, int>> priorities_;
    size_t bonusCombineListCount_ = 0;
    int fewestRequired_ = 1 << 20;  // occupied cells of the smallest pattern
};
