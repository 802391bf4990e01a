/*
 * Describes one level as authored data plus the state of its play. Levels are filled field by
 * field from a document, copied with DeepCopy, then given counters by InitTargetObjects. The
 * boards in fields share one selector, currentSublevelIndex, so choosing a board changes what the
 * size and cell getters answer.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "match3/level/FieldData.h"
#include "match3/targets/Target.h"
#include "match3/targets/TargetCounter.h"
#include "match3/targets/TargetRecords.h"

class Item;

// A level: its boards, limit, colours, stars and targets. The play copy owns its counters.
class LevelData {
public:
    LevelData() = default;
    // Loads the target catalogue at once, whereas the default constructor leaves targetEditorArray
    // empty until LoadTargetObject.
    LevelData(bool isPlaying, int currentLevel);

    std::string Name;
    int levelNum = 0;
    int hashCode = 0;
    std::vector<FieldData> fields;
    TargetContainer target;
    // Null until DeepCopy creates it for a target kind that Target knows.
    std::shared_ptr<Target> targetObject;
    int targetIndex = 0;
    SSLIMIT limitType = SSLIMIT::MOVES;
    int limit = 25;
    int colorLimit = 5;
    int star1 = 100, star2 = 300, star3 = 500;
    bool enableMarmalade = false;
    int selectedTutorial = 0;
    int currentSublevelIndex = 0;
    // TargetObject::targetType indexes this list, so its order matters.
    std::vector<TargetContainer> targetEditorArray;
    std::vector<SubTargetContainer> subTargetsContainers;
    std::vector<TargetObject> targetRows;  // the level's TargetLevel asset
    // Empty until InitTargetObjects(true); DeepCopy never carries the counters over.
    std::vector<std::shared_ptr<TargetCounter>> TargetCounters;

    LevelData DeepCopy(int level) const;
    void LoadTargetObject();
    void InitTargetObjects(bool forPlay);
    void CheckLayers();

    FieldData* GetField();
    FieldData* GetField(int index);
    int maxRows() const;
    int maxCols() const;
    SquareBlocks* GetBlock(int row, int col);

    std::vector<TargetCounter*> GetTargetsByAction(SSCollectingTypes action) const;
    bool IsTargetByActionExist(SSCollectingTypes action) const;
    bool IsTargetByNameExist(const std::string& name) const;
    const TargetContainer* GetFirstTarget(bool skipStars) const;
    std::vector<TargetCounter*> GetTargetContainersForUI() const;
    std::vector<std::string> GetTargetSprites() const;
    void SetItemTarget(Item& item) const;
    // A block layer of `type` was made: a counter of that kind gains one. Returns whether marked.
    bool SetSquareTarget(SSSquareTypes type) const;
    bool IsTotalTargetReached() const;
    bool IsTargetReachedSublevel() const;
    bool WaitForMoveOut() const;
};
