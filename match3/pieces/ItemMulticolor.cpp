/*
 * Turns a colour bomb's swap or destruction into sweeps over the board that run as routines. Check
 * chooses the sweep from the partner's type, while Destroy has no partner and finds a colour
 * itself; both can end in the same colour sweep. Pieces are listed together with their lifeId, and
 * ItemKind::Alive later drops the ones that went while a routine waited. The bomb's jellySpread
 * flag, set in Check, tells the sweeps to leave jelly on the squares they pass.
 */
#include "match3/pieces/ItemMulticolor.h"

#include "engine/runtime/Runtime.h"
#include "match3/board/FieldBoard.h"
#include "match3/board/Square.h"
#include "match3/flow/LevelManager.h"
#include "match3/level/LevelData.h"
#include "match3/pieces/Item.h"
#include "match3/pieces/ItemKind.h"

namespace {
LevelManager* LM() { return LevelManager::Instance(); }

bool OnJelly(const Item& p) { return p.square && p.square->type == SSSquareTypes::JellyBlock; }
}  // namespace

void ItemMulticolor::Check(Item& item1, Item& item2) {
    auto* lm = LM();
    if (!lm) return;
    // Set before a routine starts, because the sweeps copy this flag once as they begin.
    item1.jellySpread = OnJelly(item1) || OnJelly(item2);
    // A second colour bomb passes even when it is not Combinable; other partners must be.
    if (!item2.Combinable && item2.currentType != SSItemsTypes::MULTICOLOR) return;
    switch (item2.currentType) {
        case SSItemsTypes::NONE:
            ItemKind::MarkUsed(item1);
            DestroyColor(item1, item2.color());
            item2.DestroyItem(false, true, nullptr, false);
            break;
        case SSItemsTypes::MULTICOLOR:
            ItemKind::MarkUsed(item1);
            item2.SmoothDestroy();
            lm->StartRoutine(DestroyDoubleBombCor(&item1, item1.lifeId, &item2, item2.lifeId), "DoubleMulticolor");
            break;
        case SSItemsTypes::MARMALADE:
        case SSItemsTypes::PACKAGE:
        case SSItemsTypes::VERTICAL_STRIPED:
        case SSItemsTypes::HORIZONTAL_STRIPED:
            ItemKind::MarkUsed(item1);
            lm->StartRoutine(SetTypeByColor(&item1, item1.lifeId, &item2), "SetTypeByColor");
            break;
        default: break;
    }
}

void ItemMulticolor::Destroy(Item& self, Item* other) {
    auto* lm = LM();
    if (other || !lm) {
        self.SmoothDestroy();
        return;
    }
    // In the pre-win show the first plain piece in squaresArray order stands in as swap partner.
    // With none left, a colour is picked below.
    if (lm->gameStatus == SSGameState::PreWinAnimations && self.field) {
        for (Square* sq : self.field->squaresArray) {
            Item* p = sq ? sq->item() : nullptr;
            if (p && p != &self && p->currentType == SSItemsTypes::NONE) {
                Check(self, *p);
                return;
            }
        }
    }
    // An explodedColor from 0 to 5 is used as it is; for -1 or 6 a colour is drawn. A colorLimit
    // of 0 is raised to 1, so the range is never empty.
    int color = self.explodedColor;
    if (color < 0 || color >= 6) {
        // Any colour of the level, its last one included.
        int colors = lm->levelData ? std::max(1, lm->levelData->colorLimit) : 1;
        color = eng::Runtime::Current().random().Range(0, colors);
    }
    ItemKind::MarkUsed(self);
    DestroyColor(self, color);
}

// The lifeId is noted at listing time so that a later step can tell whether the piece is still the
// same one. The bomb itself is left out, since its routine destroys it at the end.
std::vector<std::pair<Item*, int>> ItemMulticolor::PiecesOfColor(Item& self, int color, bool onlyPlain) {
    std::vector<std::pair<Item*, int>> out;
    if (!self.field) return out;
    for (Item* p : self.field->GetItemsByColor(color))
        if (p != &self && (!onlyPlain || p->currentType == SSItemsTypes::NONE)) out.emplace_back(p, p->lifeId);
    return out;
}

void ItemMulticolor::DestroyColor(Item& self, int color) {
    if (auto* lm = LM()) lm->StartRoutine(DestroyColorCor(&self, self.lifeId, color), "DestroyColor");
}

eng::Routine ItemMulticolor::DestroyColorCor(Item* self, int life, int color) {
    auto* lm = LM();
    auto items = PiecesOfColor(*self, color, false);
    // Copied before the first wait, as the bomb may be gone when later lightning is drawn.
    glm::vec2 from = self->position;
    co_await IterateItems(self, std::move(items), [self, from, lm](Item* p) {
        lm->ShowLightning(from, p->position);
        p->globalExplEffect = true;
        p->DestroyItem(true, true, self, true);
    });
    lm->FindMatches();
    if (ItemKind::Alive(self, life)) self->SmoothDestroy();
}

// Works in two passes: plain pieces of the partner's colour become its kind, then the pieces of
// that colour are destroyed.
eng::Routine ItemMulticolor::SetTypeByColor(Item* self, int life, Item* item2) {
    auto* lm = LM();
    // Kind and colour must be read before item2 is destroyed below.
    SSItemsTypes kind = item2->currentType;
    int color = item2->color();
    auto items = PiecesOfColor(*self, color, true);
    item2->DestroyItem(false, true, nullptr, false);
    glm::vec2 from = self->position;
    auto& random = eng::Runtime::Current().random();
    co_await IterateItems(self, std::move(items), [kind, from, lm, &random](Item* p) {
        SSItemsTypes k = kind;
        // A striped partner gives a mix: each piece draws its own direction, whichever way the
        // partner ran.
        if (k == SSItemsTypes::VERTICAL_STRIPED || k == SSItemsTypes::HORIZONTAL_STRIPED)
            k = random.Range(0, 2) == 0 ? SSItemsTypes::VERTICAL_STRIPED : SSItemsTypes::HORIZONTAL_STRIPED;
        // ChangeType is not passed the kind, so nextType has to be set first.
        p->nextType = k;
        Item* made = p->ChangeType(false, true);
        lm->ShowLightning(from, made ? made->position : p->position);
    });
    // The second pass reads the bomb's field and jellySpread, so it must still be alive here.
    if (!ItemKind::Alive(self, life)) co_return;
    // Listed anew, because ChangeType returns the piece it made and the first list may not hold
    // it. Bonus pieces that already had this colour now go too.
    auto made = PiecesOfColor(*self, color, false);
    co_await IterateItems(self, std::move(made), [self](Item* p) { p->DestroyItem(true, true, self, false); });
    lm->FindMatches();
    if (ItemKind::Alive(self, life)) self->SmoothDestroy();
}

// Clears column by column, reading each one after the previous has finished. Without a board the
// loop is skipped and just the two bombs are destroyed.
eng::Routine ItemMulticolor::DestroyDoubleBombCor(Item* self, int life, Item* other, int otherLife) {
    auto* lm = LM();
    FieldBoard* board = self->field;
    glm::vec2 from = self->position;
    bool jelly = self->jellySpread;
    int cols = board ? board->maxCols() : 0;
    for (int col = 0; col < cols; ++col) {
        std::vector<Item*> column;
        for (int row = 0; row < board->maxRows(); ++row) {
            Square* sq = board->GetSquare(col, row, true);
            Item* p = sq ? sq->item() : nullptr;
            if (!p || p->destroying || p == self || p == other) continue;
            p->globalExplEffect = true;
            if (p->currentType == SSItemsTypes::MARMALADE) p->noMarmaladeLaunch = true;
            lm->ShowLightning(from, p->position);
            if (jelly) sq->SetType(SSSquareTypes::JellyBlock, 1, SSSquareTypes::NONE, 1);
            column.push_back(p);
        }
        // The local `done` lives in the routine's frame across the wait, which keeps the raw flag
        // pointer valid.
        auto done = lm->pipeline.DestroyItems(column);
        if (lm->instantAnimation) lm->pipeline.Process();
        if (!*done) {
            bool* flag = done.get();
            co_await eng::WaitUntil{[flag] { return *flag; }};
        }
        if (lm->AnimScale() > 0) co_await eng::WaitSeconds{0.1f};
    }
    if (ItemKind::Alive(other, otherLife)) other->SmoothDestroy();
    if (ItemKind::Alive(self, life)) self->SmoothDestroy();
    lm->FindMatches();
}

eng::Routine ItemMulticolor::IterateItems(Item* self, std::vector<std::pair<Item*, int>> items,
                                          std::function<void(Item*)> each) {
    auto* lm = LM();
    float pace = 0.2f * lm->AnimScale();
    // Read up front so that the bomb is not touched after a wait.
    bool jelly = self->jellySpread;
    int counted = 0;
    for (auto [p, life] : items) {
        if (!ItemKind::Alive(p, life) || !p->square) continue;
        ++counted;
        if (jelly) p->square->SetType(SSSquareTypes::JellyBlock, 1, SSSquareTypes::NONE, 1);
        each(p);
        // Skipped pieces do not count towards the pairs. Five live pieces at AnimScale 1 wait
        // after the second, the fourth and at the end: 3 x 0.2 = 0.6 s.
        if ((counted % 2 == 0 || items.size() == 1) && pace > 0) co_await eng::WaitSeconds{pace};
    }
    if (pace > 0) co_await eng::WaitSeconds{pace};
}
