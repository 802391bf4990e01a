/*
 * Names the mechanics of a level from its data, and finds which of them a turn touched by
 * comparing two snapshots of the live boards. Before stores one snapshot; After takes another,
 * adds what differs to a set that only grows, and keeps the newer one as the baseline. Both halves
 * draw on the same name tables, so a name from the level data can be looked up directly among the
 * hits.
 */
#include "tools/levelcheck/MechanicTracker.h"

#include "match3/board/FieldBoard.h"
#include "match3/board/Square.h"
#include "match3/flow/LevelManager.h"
#include "match3/level/LevelData.h"
#include "match3/pieces/Item.h"

namespace {

// A null result means the layer is no tracked mechanic, and callers skip it.
const char* LayerName(SSSquareTypes t) {
    switch (t) {
        case SSSquareTypes::SugarSquare: return "sugar";
        case SSSquareTypes::WireBlock: return "wire";
        case SSSquareTypes::SolidBlock: return "solid";
        case SSSquareTypes::ThrivingBlock: return "spreading";
        case SSSquareTypes::JellyBlock: return "jelly";
        case SSSquareTypes::SpiralBlock: return "spiral";
        case SSSquareTypes::UndestrBlock: return "undestroyable";
        case SSSquareTypes::BigBlock: return "big";
        default: return nullptr;
    }
}

const char* PieceName(SSItemsTypes t) {
    switch (t) {
        case SSItemsTypes::INGREDIENT: return "ingredient";
        case SSItemsTypes::SPIRAL: return "spiral";
        case SSItemsTypes::TimeBomb: return "timebomb";
        case SSItemsTypes::MARMALADE: return "marmalade";
        default: return nullptr;
    }
}

// The T: prefix keeps a target apart from the layer of the same kind, as T:sugar from sugar.
// Unlike the tables above it never returns null: unknown kinds share T:other.
const char* TargetName(const std::string& kind) {
    if (kind == "CollectItems") return "T:collect";
    if (kind == "Ingredients") return "T:ingredients";
    if (kind == "SugarSquare") return "T:sugar";
    if (kind == "SolidBlock") return "T:solid";
    if (kind == "Stars") return "T:score";
    if (kind == "JellyBlock") return "T:jelly";
    return "T:other";
}

// (0, -1) is the plain fall; every other direction, (0, 0) included, counts as a side fall.
bool Down(FloatPair d) { return d.x == 0 && d.y == -1; }

// Cells whose pieces tell a teleport or a side fall was used: teleport exits and side-falling cells.
bool Watched(const Square& sq) { return sq.teleportOrigin || !Down(sq.direction); }

}  // namespace

// The set drops repeats and sorts, which puts the T: names ahead of the lower-case ones.
std::vector<std::string> MechanicTracker::Used(const LevelData& level) {
    std::set<std::string> used;
    for (const FieldData& f : level.fields)
        for (const SquareBlocks& b : f.levelSquares) {
            for (const SquareTypeLayer& l : b.blocks)
                if (const char* n = LayerName(l.squareType)) used.insert(n);
            if (const char* n = PieceName(b.item.ItemType)) used.insert(n);
            if (b.teleportCoordinatesLinked != IntPair{-1, -1}) used.insert("teleport");
            if (b.block != SSSquareTypes::NONE && !Down(b.direction)) used.insert("direction");
        }
    if (level.enableMarmalade) used.insert("marmalade");
    if (level.limitType == SSLIMIT::TIME) used.insert("time");
    if (level.fields.size() > 1) used.insert("boards");
    for (auto& c : level.TargetCounters) used.insert(TargetName(c->GetTargetName()));
    for (const TargetObject& row : level.targetRows)
        if (row.targetType >= 0 && row.targetType < static_cast<int>(level.targetEditorArray.size()))
            used.insert(TargetName(level.targetEditorArray[static_cast<size_t>(row.targetType)].name));
    return {used.begin(), used.end()};
}

MechanicTracker::Snapshot MechanicTracker::Take(const LevelManager& lm) {
    Snapshot s;
    s.subLevel = lm.CurrentSubLevel();
    if (lm.levelData) {
        s.limit = lm.levelData->limit;
        for (auto& c : lm.levelData->TargetCounters) s.targets.push_back(c->count);
    }
    for (FieldBoard* board : lm.fieldBoards)
        for (Square* sq : board->squaresArray) {
            if (!sq) continue;
            for (const SquareLayer& l : sq->subSquares)
                if (const char* n = LayerName(l.type); n && !l.anchor) ++s.counts[n];
            Item* p = sq->item();
            if (p)
                if (const char* n = PieceName(p->currentType)) ++s.counts[n];
            // Keyed by the cell's address, so After can tell a new piece from one that stayed. A
            // cell without a piece gets no entry.
            if (p && (Watched(*sq) || sq->IsTypeExist(SSSquareTypes::JellyBlock))) s.lives[sq] = p->lifeId;
        }
    s.counts["flies"] = static_cast<int>(lm.flies.size());
    return s;
}

void MechanicTracker::Before(const LevelManager& lm) { before_ = Take(lm); }

void MechanicTracker::After(const LevelManager& lm) {
    Snapshot after = Take(lm);
    // Net counts are compared, and a name gone from the new snapshot counts as zero: wire from 5
    // to 4 is a hit, 5 to 5 is not. For flies a rise is the sign instead, tested below.
    for (auto& [name, n] : before_.counts) {
        auto it = after.counts.find(name);
        if (name != "flies" && (it == after.counts.end() || it->second < n)) hit_.insert(name);
    }
    if (after.counts["flies"] > before_.counts["flies"]) hit_.insert("marmalade");
    // A new piece on a watched cell: one came through.
    for (FieldBoard* board : lm.fieldBoards)
        for (Square* sq : board->squaresArray) {
            auto it = before_.lives.find(sq);
            // A cell that was empty before or is empty now tells nothing.
            if (!sq || it == before_.lives.end() || !sq->item() || sq->item()->lifeId == it->second) continue;
            if (sq->teleportOrigin) hit_.insert("teleport");
            if (!Down(sq->direction)) hit_.insert("direction");
            if (sq->IsTypeExist(SSSquareTypes::JellyBlock)) hit_.insert("jelly");
        }
    if (lm.levelData) {
        const auto& counters = lm.levelData->TargetCounters;
        // Counters are paired by position, and a falling count is progress: 12 to 9 is a hit. The
        // second bound covers a snapshot that holds fewer counters than the level has now.
        for (size_t i = 0; i < counters.size() && i < before_.targets.size(); ++i)
            if (counters[i]->count < before_.targets[i]) hit_.insert(TargetName(counters[i]->GetTargetName()));
        if (lm.levelData->limitType == SSLIMIT::TIME) {
            // This is the net change over the turn: 40 to 37 is time, 40 to 43 is +5.
            if (after.limit < before_.limit) hit_.insert("time");
            if (after.limit > before_.limit) hit_.insert("+5");
        }
    }
    if (after.subLevel > before_.subLevel) hit_.insert("boards");
    // Moved last, because the tests above still read the old baseline.
    before_ = std::move(after);
}
