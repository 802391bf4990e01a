/*
 * Turns rows of letters into a playable level, runs it on a scene and prints the board back as
 * letters, so a test can state boards as small pictures. Start builds the level data, hands it to
 * the level manager through its level source and enters PrepareGame; the letters are then painted
 * over the pieces already on the board, unless the level data placed them. Drag and Settle feed
 * input and frames to that same manager until the turn is over. Board access works only after a
 * Start, since it goes through the manager's current field.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "match3/board/FieldBoard.h"
#include "match3/board/Square.h"
#include "match3/flow/LevelManager.h"
#include "match3/flow/Match3Scene.h"
#include "match3/level/LevelData.h"
#include "match3/pieces/Item.h"
#include "support/EngineFixture.h"

struct BoardOptions {
    int limit = 30;
    SSLIMIT limitType = SSLIMIT::MOVES;
    int colorLimit = 4;
    // Target: collect `collect` pieces of `collectSprite`.
    int collect = 1000;
    std::string collectSprite = "item_0";
    bool instant = true;
    bool placed = false;  // pieces placed by the level file instead of painted
    // Runs once the squares are filled from the letters, so it can override their blocks and
    // items.
    std::function<void(FieldData&)> edit;
    std::function<void(LevelData&)> editLevel;  // before the play copy is made
};

// A headless puzzle on small letter boards: A-D colours, '#' hole, '.' empty cell.
class Match3Fixture : public EngineFixture {
protected:
    using Options = BoardOptions;

    void SetUp() override {
        EngineFixture::SetUp();
        // Seeded before the scene exists, so the pieces drawn for a test repeat from run to run.
        runtime->random().Seed(2024);
        scene = Match3Scene::Create();
        lm = scene.levelManager;
    }

    // 'A' gives 0 and 'F' gives 5; any other character gives -1, which callers read as no colour.
    static int ColorOf(char ch) { return ch >= 'A' && ch <= 'F' ? ch - 'A' : -1; }

    std::shared_ptr<LevelData> MakeLevel(const std::vector<std::string>& rows, const Options& o) {
        auto level = std::make_shared<LevelData>(true, 1);
        level->target.name = "CollectItems";
        level->limit = o.limit;
        level->limitType = o.limitType;
        level->colorLimit = o.colorLimit;
        level->subTargetsContainers.push_back({"Item", 1, 1, 1, o.collectSprite});
        FieldData f;
        f.maxRows = static_cast<int>(rows.size());
        // The width comes from the first row, so there must be one, and no later row may be
        // shorter.
        f.maxCols = static_cast<int>(rows[0].size());
        f.levelSquares.assign(static_cast<size_t>(f.maxRows * f.maxCols), SquareBlocks{});
        for (int r = 0; r < f.maxRows; ++r)
            for (int c = 0; c < f.maxCols; ++c) {
                // Squares are stored row by row: on a board 4 wide, column 1 of row 2 is index 9.
                SquareBlocks& b = f.levelSquares[r * f.maxCols + c];
                b.position = {c, r};
                b.enterSquare = r == 0;
                char ch = rows[r][c];
                if (ch == '#') b.block = SSSquareTypes::NONE;
                if (o.placed && ColorOf(ch) >= 0) {
                    b.item.Color = ColorOf(ch);
                    b.item.Texture = "placed";
                }
            }
        // Must come before the push_back, which copies the field; later changes to f would not
        // reach the level.
        if (o.edit) o.edit(f);
        level->fields.push_back(f);
        // With collect at 0 or below the level gets no target row here, leaving editLevel free to
        // add its own.
        if (o.collect > 0) level->targetRows.push_back({0, {{o.collectSprite, true}}, o.collect, false, false});
        if (o.editLevel) o.editLevel(*level);
        auto play = std::make_shared<LevelData>(level->DeepCopy(1));
        play->CheckLayers();
        play->InitTargetObjects(true);
        return play;
    }

    void Start(const std::vector<std::string>& rows) { Start(rows, Options()); }
    void Start(const std::vector<std::string>& rows, Options o) {
        lm->instantAnimation = o.instant;
        auto level = MakeLevel(rows, o);
        // The lambda ignores the level number and shares ownership, so every request returns this
        // same object.
        lm->levelSource = [level](int) { return level; };
        lm->SetGameStatus(SSGameState::PrepareGame);
        // Paint only recolours or removes existing pieces, so it has to wait until PrepareGame has
        // filled the board.
        if (!o.placed) Paint(rows);
        if (o.instant) Frames(1);
    }

    FieldBoard& board() { return *lm->field(); }
    Item* At(int col, int row) { return board().GetSquare(col, row)->item(); }

    // Sets the colours of the board to the letters; '.' empties the cell.
    void Paint(const std::vector<std::string>& rows) {
        for (int r = 0; r < static_cast<int>(rows.size()); ++r)
            for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) {
                Square* sq = board().GetSquare(c, r);
                char ch = rows[r][c];
                // A letter over an empty cell creates nothing, and '#' changes nothing.
                if (ch == '.' && sq->item()) {
                    // The piece goes back to the pool first, because the square is the way to
                    // reach it.
                    sq->item()->ReturnToPool();
                    sq->SetItem(nullptr);
                } else if (ColorOf(ch) >= 0 && sq->item()) {
                    sq->item()->SetColor(ColorOf(ch));
                }
            }
    }

    // One letter a cell: colour letter of a plain piece, '#' hole, '.' empty, lower-case kind of a bonus.
    std::vector<std::string> Text() {
        std::vector<std::string> out;
        for (int r = 0; r < board().maxRows(); ++r) {
            std::string line;
            for (int c = 0; c < board().maxCols(); ++c) {
                Square* sq = board().GetSquare(c, r);
                Item* p = sq->item();
                // Holes are tested first, so they print '#' whatever item they hold.
                if (sq->IsNone())
                    line += '#';
                else if (!p)
                    line += '.';
                else
                    line += KindChar(p);
            }
            out.push_back(line);
        }
        return out;
    }

    // Inverts ColorOf for plain pieces: colour 2 gives 'C'. Kinds without a letter, such as a time
    // bomb, give '?', which a pattern cannot check because Matches skips '?'.
    static char KindChar(const Item* p) {
        switch (p->currentType) {
            case SSItemsTypes::NONE: return static_cast<char>('A' + p->color());
            case SSItemsTypes::MULTICOLOR: return 'm';
            case SSItemsTypes::PACKAGE: return 'p';
            case SSItemsTypes::VERTICAL_STRIPED: return 'v';
            case SSItemsTypes::HORIZONTAL_STRIPED: return 'h';
            case SSItemsTypes::MARMALADE: return 'j';
            default: return '?';
        }
    }

    // Every non-'?' letter of the pattern matches the board.
    ::testing::AssertionResult Matches(const std::vector<std::string>& pattern) {
        // The pattern may be smaller than the board, and cells beyond it go unchecked, but it must
        // not be larger, as the text is indexed without a bounds check.
        auto text = Text();
        for (size_t r = 0; r < pattern.size(); ++r)
            for (size_t c = 0; c < pattern[r].size(); ++c)
                if (pattern[r][c] != '?' && pattern[r][c] != text[r][c])
                    return ::testing::AssertionFailure() << "cell (" << c << "," << r << ") is " << text[r][c]
                                                         << ", board:\n" << Join(text);
        return ::testing::AssertionSuccess();
    }
    static std::string Join(const std::vector<std::string>& lines) {
        std::string s;
        for (auto& l : lines) s += l + "\n";
        return s;
    }

    // Drags the piece at (col, row) one cell in (dx, dy) board steps (dy +1 = down) and plays the turn out.
    void Drag(int col, int row, int dx, int dy) {
        Item* p = At(col, row);
        // A failure here leaves only this method; the calling test carries on.
        ASSERT_NE(p, nullptr);
        glm::vec2 from = p->position;
        lm->Press(from);
        // Rows count downwards while y grows upwards, hence the minus: dy = 1 from y = 2 moves the
        // pointer to 1.4.
        lm->PointerMove(from + glm::vec2(dx * 0.6f, -dy * 0.6f));
        Frames(1);
        lm->Release();
        Settle();
    }

    // Runs a frame before the first check, so a turn about to start is not taken for a finished
    // one. Reaching maxFrames ends the wait without a failure.
    void Settle(int maxFrames = 2000) {
        for (int i = 0; i < maxFrames; ++i) {
            Frames(1);
            if (!lm->TurnRunning() && !lm->BoardBusy()) break;
        }
    }

    int Count(SSItemsTypes kind) {
        int n = 0;
        for (Item* p : board().GetItems())
            if (p->currentType == kind) ++n;
        return n;
    }

    Match3Scene scene;
    LevelManager* lm = nullptr;
};
