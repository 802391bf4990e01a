/*
 * Holds the working state of a level: which board is current and how far its targets are met. A
 * level starts as plain data, DeepCopy detaches a copy with no counters, and
 * InitTargetObjects(true) builds the counters from targetRows and the catalogue. After that the
 * target queries read the TargetCounters list, while board access goes through
 * currentSublevelIndex. The catalogue has to be loaded before the counters are built, since each
 * row refers to it by index.
 */
#include "match3/level/LevelData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "match3/level/LoadingManager.h"
#include "match3/pieces/Item.h"

namespace {
int NextLevelHash() {
    static int counter = 0x1e7e;
    return ++counter;
}
}  // namespace

LevelData::LevelData(bool, int currentLevel) : Name("Level " + std::to_string(currentLevel)), levelNum(currentLevel) {
    hashCode = NextLevelHash();
    LoadTargetObject();
}

void LevelData::LoadTargetObject() { targetEditorArray = LoadingManager::LoadTargetCatalogue(); }

// The member-wise copy at first shares counters and targetObject through shared_ptr, so the former
// are cleared and the latter replaced below; the copy has no counters until
// InitTargetObjects(true) runs on it.
LevelData LevelData::DeepCopy(int level) const {
    LevelData copy = *this;
    copy.hashCode = NextLevelHash();
    copy.levelNum = level;
    copy.Name = "Level " + std::to_string(level);
    copy.fields.clear();
    for (auto& f : fields) copy.fields.push_back(f.DeepCopy());
    copy.TargetCounters.clear();
    // Swaps in the full catalogue entry for a target known only by name; with an empty catalogue
    // the copied target stays as it was.
    auto kind = std::find_if(targetEditorArray.begin(), targetEditorArray.end(),
                             [&](const TargetContainer& t) { return t.name == target.name; });
    if (kind != targetEditorArray.end()) copy.target = *kind;
    copy.subTargetsContainers.clear();
    for (auto& s : subTargetsContainers) copy.subTargetsContainers.push_back(s.DeepCopy());
    if (Target::IsKnownKind(target.name))
        copy.targetObject = std::make_shared<Target>(target.name);
    else if (targetObject)
        copy.targetObject = std::make_shared<Target>(*targetObject);
    return copy;
}

void LevelData::InitTargetObjects(bool forPlay) {
    if (forPlay) {
        TargetCounters.clear();
        for (auto& row : targetRows) {
            // targetType is an index: with 4 catalogue entries 0 to 3 pass, while 4 is logged and
            // its row skipped.
            if (row.targetType < 0 || row.targetType >= static_cast<int>(targetEditorArray.size())) {
                eng::Log::Error(Name + ": target type " + std::to_string(row.targetType) + " is not in the catalogue");
                continue;
            }
            const TargetContainer& kind = targetEditorArray[row.targetType];
            std::vector<std::string> sprites;
            for (auto& s : row.sprites) sprites.push_back(s.icon);
            TargetCounters.push_back(std::make_shared<TargetCounter>(kind.templates.empty() ? "" : kind.templates.front(),
                                                                     row.count, sprites, -1, kind,
                                                                     row.NotFinishUntilMoveOut, row, *this));
        }
        // Manually set targets with nothing to collect are dropped; FromLevel counters stay even
        // at 0, because SetSquareTarget can raise them later.
        std::erase_if(TargetCounters, [](auto& c) { return c->targetLevel.setCount == SSSetCount::Manually && c->count == 0; });
    }
    if (!targetObject) return;
    targetObject->subTargetContainers = subTargetsContainers;
    if (!targetObject->subTargetContainers.empty())
        targetObject->InitTarget(*this);
    else
        eng::Log::Error("set " + target.name + " more than 0");
}

void LevelData::CheckLayers() {
    for (auto& f : fields) f.ConvertToLayered();
}

FieldData* LevelData::GetField() {
    if (currentSublevelIndex < 0 || currentSublevelIndex >= static_cast<int>(fields.size())) return nullptr;
    return &fields[currentSublevelIndex];
}

// Also selects the board: the index is kept even when the result is null, and maxRows, maxCols and
// GetBlock follow it.
FieldData* LevelData::GetField(int index) {
    currentSublevelIndex = index;
    return GetField();
}

int LevelData::maxRows() const {
    return currentSublevelIndex < static_cast<int>(fields.size()) ? fields[currentSublevelIndex].maxRows : 0;
}
int LevelData::maxCols() const {
    return currentSublevelIndex < static_cast<int>(fields.size()) ? fields[currentSublevelIndex].maxCols : 0;
}

SquareBlocks* LevelData::GetBlock(int row, int col) {
    FieldData* f = GetField();
    if (!f || row < 0 || col < 0 || row >= f->maxRows || col >= f->maxCols) return nullptr;
    // Cells lie row by row: on a board 9 wide, row 2, column 3 is cell 21.
    return &f->levelSquares[row * f->maxCols + col];
}

// The pointers are borrowed from TargetCounters and may dangle once InitTargetObjects(true) clears
// that list.
std::vector<TargetCounter*> LevelData::GetTargetsByAction(SSCollectingTypes action) const {
    std::vector<TargetCounter*> out;
    for (auto& c : TargetCounters)
        if (c->collectingAction == action) out.push_back(c.get());
    return out;
}

bool LevelData::IsTargetByActionExist(SSCollectingTypes action) const {
    return std::any_of(TargetCounters.begin(), TargetCounters.end(),
                       [action](auto& c) { return c->targetLevel.collectAction == action; });
}

bool LevelData::IsTargetByNameExist(const std::string& name) const {
    return std::any_of(TargetCounters.begin(), TargetCounters.end(), [&](auto& c) { return c->targetLevel.name == name; });
}

const TargetContainer* LevelData::GetFirstTarget(bool skipStars) const {
    for (auto& c : TargetCounters)
        if (!skipStars || !c->IsTargetStars()) return &c->targetLevel;
    return nullptr;
}

std::vector<TargetCounter*> LevelData::GetTargetContainersForUI() const {
    std::vector<TargetCounter*> out;
    // A stars counter is listed only when it is the sole counter.
    for (auto& c : TargetCounters)
        if (TargetCounters.size() < 2 || !c->IsTargetStars()) out.push_back(c.get());
    // Counts 20, 5, 5 come out as 5, 5, 20, the equal ones in their original order.
    std::stable_sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->count < b->count; });
    return out;
}

std::vector<std::string> LevelData::GetTargetSprites() const {
    std::vector<std::string> out;
    for (auto* c : GetTargetContainersForUI())
        if (!c->extraObject.empty()) out.push_back(c->extraObject);
    return out;
}

// Sets the mark but never clears it, and only for Destroy counters that still need at least one.
void LevelData::SetItemTarget(Item& item) const {
    std::string sprite = item.GetSprite();
    for (auto& c : TargetCounters)
        if (c->collectingAction == SSCollectingTypes::Destroy && c->count >= 1 &&
            std::find(c->extraObjects.begin(), c->extraObjects.end(), sprite) != c->extraObjects.end())
            item.targetMarked = true;
}

bool LevelData::SetSquareTarget(SSSquareTypes type) const {
    for (auto& c : TargetCounters)
        if (!c->targetTemplate.empty() && c->targetTemplate == SquareTypeName(type)) {
            // The first match takes the gain and ends the search; const does not reach through
            // shared_ptr, so the counter can change.
            c->changeCount(1);
            return true;
        }
    return false;
}

// With no counters this is true, as all_of is for an empty list.
bool LevelData::IsTotalTargetReached() const {
    return std::all_of(TargetCounters.begin(), TargetCounters.end(), [](auto& c) { return c->IsTotalTargetReached(); });
}

bool LevelData::IsTargetReachedSublevel() const {
    return std::all_of(TargetCounters.begin(), TargetCounters.end(), [](auto& c) { return c->IsTargetReachedSublevel(); });
}

bool LevelData::WaitForMoveOut() const {
    return std::any_of(TargetCounters.begin(), TargetCounters.end(), [](auto& c) { return c->NotFinishUntilMoveOut; });
}
