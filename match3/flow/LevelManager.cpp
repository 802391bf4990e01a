/*
 * Runs a level from loading to win or loss. SetGameStatus is the hub: it stores the new state and
 * starts the work that belongs to it. Input marks a piece for dragging, Update hands it the
 * pointer's movement and steps the board, and FindMatches starts the FallingDown routine, which
 * destroys, waits and searches until the board is at rest, then ends the turn and calls
 * CheckWinLose. The routines work together through shared flags such as findMatchesStarted,
 * dragBlocked_ and gameStatus, so the order in which these are set and cleared matters.
 */
#include "match3/flow/LevelManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "match3/board/FieldBoard.h"
#include "match3/board/Square.h"
#include "match3/core/LinqUtils.h"
#include "match3/flow/AnimateItems.h"
#include "match3/level/LevelData.h"
#include "match3/level/LoadingManager.h"
#include "match3/pieces/BombFailedAnimation.h"
#include "match3/pieces/Item.h"
#include "match3/pieces/ItemKind.h"
#include "match3/pieces/itemTimeBomb.h"
#include "match3/pool/ObjectPooler.h"

void LevelManager::Awake() { instance_ = this; }

void LevelManager::OnDestroy() {
    // A newer manager may already have taken the place, and its pointer must stay.
    if (instance_ == this) instance_ = nullptr;
}

CombineManager& LevelManager::combineManager() {
    if (!combineManager_) combineManager_ = std::make_unique<CombineManager>();
    return *combineManager_;
}

FieldBoard* LevelManager::field() const {
    // Sublevels count from 1 and boards from 0: sublevel 1 is fieldBoards[0]. A number without a
    // board gives null.
    int i = currentSubLevel_ - 1;
    return i >= 0 && i < static_cast<int>(fieldBoards.size()) ? fieldBoards[i] : nullptr;
}

void LevelManager::SetCurrentSubLevel(int value) {
    currentSubLevel_ = value;
    if (levelData) levelData->currentSublevelIndex = value - 1;
}

Square* LevelManager::GetSquare(int col, int row, bool safe) const {
    FieldBoard* f = field();
    return f ? f->GetSquare(col, row, safe) : nullptr;
}

std::vector<Square*> LevelManager::GetSquaresAroundSquare(const Square& square) const {
    std::vector<Square*> out;
    FieldBoard* f = field();
    if (!f) return out;
    // Off-board cells give none.
    for (int r = square.row - 1; r <= square.row + 1; ++r)
        for (int c = square.col - 1; c <= square.col + 1; ++c)
            if (Square* s = f->GetSquare(c, r, false)) out.push_back(s);
    return out;
}

std::vector<Item*> LevelManager::GetItemsAround9(const Square& square) const {
    std::vector<Item*> out;
    for (Square* s : GetSquaresAroundSquare(square))
        if (s != &square && s->item()) out.push_back(s->item());
    // The centre piece is left out of the loop above and added here, so it comes last in the list.
    if (square.item()) out.push_back(square.item());
    return out;
}

glm::vec2 LevelManager::GetTargetGUIPosition(const std::string& sprite) const {
    for (auto& icon : targetIcons)
        if (icon.sprite == sprite) return icon.position;
    // A sprite without an icon of its own flies to the first icon, or to the origin when there are
    // no icons.
    return targetIcons.empty() ? glm::vec2{0, 0} : targetIcons.front().position;
}

bool LevelManager::FlightFrom(const void* linkObjectHash) const {
    return std::any_of(animateItems.begin(), animateItems.end(),
                       [&](AnimateItems* f) { return f->linkObjectHash == linkObjectHash; });
}

bool LevelManager::WaitWhileCollect() const {
    return std::any_of(animateItems.begin(), animateItems.end(), [](AnimateItems* f) { return f->target && f->active(); });
}

void LevelManager::DropFlights() {
    // Drop takes a flight out of animateItems, so the loop walks a list of its own that these
    // removals cannot disturb.
    auto flights = std::move(animateItems);
    animateItems.clear();
    for (AnimateItems* f : flights) f->Drop();
}

void LevelManager::ShowEffect(const char* name, glm::vec2 at, float seconds, int color) {
    // The list holds at most 256 effects; the oldest gives way to the new one.
    if (effects.size() >= 256) effects.pop_front();
    BoardEffect e;
    e.name = name;
    e.from = e.to = at;
    e.start = eng::Runtime::Current().clock().time();
    e.seconds = seconds;
    e.color = color;
    // The new effect must be the last element: StripedShow, ShowLightning and PreWinLoop fill in
    // its other fields through effects.back() right after the call.
    effects.push_back(std::move(e));
}

void LevelManager::StripedShow(glm::vec2 at, bool horizontal, int color) {
    ShowEffect("stripe", at, 0.45f, color);
    effects.back().horizontal = horizontal;
}

void LevelManager::ShowLightning(glm::vec2 from, glm::vec2 to) {
    ShowEffect("lightning", from, 0.35f, -1);
    effects.back().to = to;
}

// ---- states ----

void LevelManager::SetGameStatus(SSGameState state) {
    // Stored before any handler runs, so listeners already read the new state and may ask for the
    // next one from inside their call.
    gameStatus = state;
    switch (state) {
        case SSGameState::PrepareGame:
            RestartHintSearch();
            PrepareGame();
            // A failed load leaves levelData null; the manager goes back to waiting and
            // OnLevelLoaded is not raised.
            if (!levelData) {
                gameStatus = SSGameState::WaitStart;
                return;
            }
            GenerateLevel();
            levelLoaded = true;
            OnLevelLoaded.Invoke();
            // This nested call starts the camera move, and the end of that move calls GameStart,
            // which sets Playing.
            SetGameStatus(SSGameState::WaitForPopup);
            break;
        case SSGameState::Tutorial:
            OnWaitForTutorial.Invoke();
            break;
        case SSGameState::Playing:
            RestartHintSearch();
            OnPlaying.Invoke();
            break;
        case SSGameState::GameOver:
            OnLose.Invoke();
            break;
        case SSGameState::BombFailed:
            if (FieldBoard* board = field()) BombFailedAnimation::Play(*this, *board);
            OnLose.Invoke();
            break;
        case SSGameState::ChangeSubLevel:
            // Only while a next board exists; on the last board the request is not made.
            if (currentSubLevel_ < GetLastSubLevel()) ChangeSubLevel();
            break;
        case SSGameState::PreWinAnimations:
            // Cleared so that a skip from an earlier win does not cut this one short.
            skipWin = false;
            StartRoutine(PreWinAnimationsCor(), "PreWin");
            break;
        case SSGameState::Win:
            skipWin = false;
            OnWin.Invoke();
            break;
        case SSGameState::WaitForPopup:
            if (field()) StartRoutine(AnimateField(field()->GetPosition()), "AnimateField");
            break;
        default:
            break;
    }
}

void LevelManager::PrepareGame() {
    ActivatedBoostType = SSBoostType::None;
    Score = 0;
    stars = 0;
    moveID = 0;
    cameraPosition += glm::vec2(0, -1000);
    if (!LoadLevel(currentLevel)) return;
    SetCurrentSubLevel(1);
    OnEnterGame.Invoke();
}

bool LevelManager::LoadLevel(int level) {
    levelLoaded = false;
    DropFlights();  // their counters go with the old level
    // A levelSource, when set, replaces the normal loading; LoadForPlay is also given the data of
    // the level played before.
    levelData = levelSource ? levelSource(level) : LoadingManager::LoadForPlay(level, levelData);
    if (!levelData) {
        eng::Log::Error("LevelManager: level " + std::to_string(level) + " could not be loaded");
        return false;
    }
    // A level that asks for 6 colours is played with 4; one that asks for 3 keeps 3.
    levelData->colorLimit = std::min(levelData->colorLimit, 4);
    fieldBoards.clear();
    auto* pool = ObjectPooler::Instance();
    for (auto& fd : levelData->fields) {
        auto* board = pool ? pool->Get<FieldBoard>("New", "FieldBoard") : nullptr;
        if (!board) {
            eng::Log::Error("LevelManager: no board template in the pool");
            continue;
        }
        // The board points into levelData->fields, so that vector must neither be resized nor
        // freed while the board is in use.
        board->fieldData = &fd;
        board->squaresArray.clear();
        fieldBoards.push_back(board);
    }
    return true;
}

void LevelManager::GenerateLevel() {
    glm::vec2 last{0, 0};
    for (size_t i = 0; i < fieldBoards.size(); ++i) {
        FieldBoard* board = fieldBoards[i];
        // Boards stand side by side, 15 units apart: the first at x = -0.9, the second at 14.1,
        // the third at 29.1.
        board->position = {15.f * static_cast<float>(i) - 0.9f, 0};
        board->CreateField();
        board->DeleteMatches();
        last = board->GetPosition();
    }
    // A counter that takes its amount from the level and finds nothing to collect there is
    // removed.
    std::erase_if(levelData->TargetCounters, [](auto& c) {
        return c->targetLevel.setCount == SSSetCount::FromLevel && c->GetCount(false) == 0;
    });
    // The camera starts 10 units to the right of the last board, so the move that follows passes
    // over the boards on its way to the first.
    cameraPosition = {last.x + 10, last.y};
    SetPreBoosts();
}

void LevelManager::SetPreBoosts() {
    FieldBoard* board = field();
    if (!board) return;
    auto& random = eng::Runtime::Current().random();
    // Takes the count by reference and sets it to zero once placed, because SetPreBoosts runs
    // again after a reshuffle and must not hand out the same boosts twice. kindOf is called for
    // each piece, so every striped piece draws its own direction.
    auto place = [&](int& count, auto kindOf) {
        if (count <= 0) return;
        for (Item* p : board->GetRandomItems(count)) {
            p->nextType = kindOf();
            p->ChangeType(true, false);
        }
        count = 0;
    };
    place(BoostPackage, [] { return SSItemsTypes::PACKAGE; });
    place(BoostColorfullBomb, [] { return SSItemsTypes::MULTICOLOR; });
    place(BoostStriped, [&] {
        return random.Range(0, 2) == 0 ? SSItemsTypes::VERTICAL_STRIPED : SSItemsTypes::HORIZONTAL_STRIPED;
    });
    place(BoostMarmalade, [] { return SSItemsTypes::MARMALADE; });
}

void LevelManager::GameStart() {
    // The first board is entered by starting the level, so only later ones are reported as a
    // change.
    if (currentSubLevel_ != 1) OnSublevelChanged.Invoke();
    SetGameStatus(SSGameState::Playing);
}

void LevelManager::ChangeSubLevel() {
    SetCurrentSubLevel(currentSubLevel_ + 1);
    // field() already means the next board here. The state stays ChangeSubLevel until the camera
    // arrives and GameStart sets Playing again.
    if (field()) StartRoutine(AnimateField(field()->GetPosition()), "AnimateField");
}

void LevelManager::CheckWinLose() {
    if (gameStatus != SSGameState::Playing || !levelData) return;
    // With no moves or time left the level is decided here and now: the total target alone tells a
    // win from a loss.
    if (levelData->limit <= 0) {
        levelData->limit = 0;
        SetGameStatus(levelData->IsTotalTargetReached() ? SSGameState::PreWinAnimations : SSGameState::GameOver);
        return;
    }
    // While moves or time remain, a reached target does not end the level as long as something
    // still has to move out.
    if (levelData->IsTotalTargetReached() && !levelData->WaitForMoveOut()) {
        SetGameStatus(SSGameState::PreWinAnimations);
        return;
    }
    // A bomb at 0 loses before a board change starts, so no camera move brings the lost level back to play.
    if (field() && itemTimeBomb::AnyExploded(*field())) {
        SetGameStatus(SSGameState::BombFailed);
        return;
    }
    if (levelData->IsTargetReachedSublevel() && GetLastSubLevel() >= 2 && currentSubLevel_ < GetLastSubLevel())
        SetGameStatus(SSGameState::ChangeSubLevel);
}

void LevelManager::CheckStars() {
    if (!levelData) return;
    // Each line sees the stars given by the one before, so one large gain can climb several steps:
    // with limits 100, 200 and 300, a score of 350 takes stars from 0 to 3 in one call. Stars
    // never go down here.
    if (Score >= levelData->star1 && stars <= 0) stars = 1;
    if (Score >= levelData->star2 && stars <= 1) stars = 2;
    if (Score >= levelData->star3 && stars <= 2) stars = 3;
}

void LevelManager::AddScore(int points) {
    Score += points;
    CheckStars();
}

void LevelManager::UseBoost(SSBoostType boost) {
    ActivatedBoostType = boost;
    if (boost == SSBoostType::ExtraMoves || boost == SSBoostType::ExtraTime) {
        // Five moves on a level of moves, otherwise thirty seconds, as the clock takes one from
        // the limit each second.
        if (levelData) levelData->limit += levelData->limitType == SSLIMIT::MOVES ? 5 : 30;
        // Extra moves and time are spent at once. Bomb and ExplodeArea stay in ActivatedBoostType
        // until FireBoost finds a piece for them and calls back with None.
        ActivatedBoostType = SSBoostType::None;
        OnUseBoost.Invoke();
    } else if (boost == SSBoostType::None) {
        OnUseBoost.Invoke();
    }
}

void LevelManager::SpreadThriving() {
    FieldBoard* board = field();
    if (!board) return;
    // A turn that destroyed a thriving block earns one without growth; the flag is used up here.
    if (thrivingBlockDestroyed) {
        thrivingBlockDestroyed = false;
        return;
    }
    for (Square* sq : board->squaresArray) {
        // The stamp with moveID lets a block act once per move. A block created below gets it too,
        // so it cannot spread in the move that made it.
        if (!sq || !sq->IsTypeExist(SSSquareTypes::ThrivingBlock) || sq->thrivingMove == moveID) continue;
        sq->thrivingMove = moveID;
        // One new block is enough for a turn. The remaining blocks are still stamped but create
        // nothing.
        if (thrivingCreated_) continue;
        Square* n[4];
        int count = sq->GetAllNeghborsCross(n);
        for (int i = 0; i < count; ++i) {
            Item* p = n[i]->item();
            // Growth needs a neighbour that can be entered, has no obstacle of its own and holds
            // an ordinary piece; special pieces are spared.
            if (!n[i]->CanGoInto() || n[i]->type != SSSquareTypes::EmptySquare || !p ||
                p->currentType != SSItemsTypes::NONE)
                continue;
            n[i]->CreateObstacle(SSSquareTypes::ThrivingBlock, 1);
            p->ReturnToPool();
            n[i]->thrivingMove = moveID;
            thrivingCreated_ = true;
            delayedCall(1.f * AnimScale(), [this] { thrivingCreated_ = false; });
            break;
        }
    }
}

void LevelManager::RecycleAll() {
    gameStatus = SSGameState::WaitStart;
    // Routines are stopped first, so that none wakes up with pointers to boards and pieces that
    // are being recycled. Their handles are then stale and are cleared.
    StopAllRoutines();
    coFallingDown = nullptr;
    coSwitching = nullptr;
    hintRoutine_ = nullptr;
    // The stopped routines can no longer clear their own flags. With animStarted left set, the
    // next AnimateField would return at once; with findMatchesStarted left set, FindMatches would
    // never start a turn loop.
    animStarted = levelLoaded = findMatchesStarted = checkMatchesAgain = thrivingBlockDestroyed = false;
    dragBlocked_ = false;
    lastDraggedItem = lastSwitchedItem = lastTouchedItem = nullptr;
    finishBonusCounter = 0;
    for (FieldBoard* board : fieldBoards) board->Recycle();
    fieldBoards.clear();
    flies.clear();
    effects.clear();
    pauses.Clear();
    blockers.clear();
    stopFall = 0;
    thrivingCreated_ = false;
    DropFlights();
    pipeline.Clear();
}

// ---- drag block, swap guard, delayed calls ----

void LevelManager::SetDragBlocked(bool value) {
    dragBlocked_ = value;
    // Each block brings its own release after three seconds, in case nothing else lifts it.
    if (value) StartRoutine(ResetBlock(moveID), "ResetBlock");
}

eng::Routine LevelManager::ResetBlock(int id) {
    co_await eng::WaitSeconds{3.f};
    // The release counts only for the move it was started in: a block set in move 7 is left alone
    // if moveID is 8 by then.
    if (moveID == id && dragBlocked_) dragBlocked_ = false;
}

void LevelManager::StartSwitch(eng::Routine routine) {
    if (coSwitching) return;
    coSwitching = StartRoutine(DelaySwitch(std::move(routine)), "Switch");
    // The routine can finish inside StartRoutine, before the handle is assigned. DelaySwitch's own
    // reset is then overwritten by the assignment, and without this line every later swap would be
    // refused.
    if (coSwitching && coSwitching->done) coSwitching = nullptr;
}

eng::Routine LevelManager::DelaySwitch(eng::Routine routine) {
    co_await std::move(routine);
    coSwitching = nullptr;
}

void LevelManager::delayedCall(float seconds, std::function<void()> action) {
    StartRoutine(DelayedCallCor(seconds, std::move(action)), "delayedCall");
}

eng::Routine LevelManager::DelayedCallCor(float seconds, std::function<void()> action) {
    co_await eng::WaitSeconds{seconds};
    if (action) action();
}

void LevelManager::RestartHintSearch() {
    if (hintRoutine_) StopRoutine(hintRoutine_);
    hintRoutine_ = nullptr;
    hintRoutine_ = StartRoutine(ai.CheckPossibleCombines(this), "Hint");
}

// ---- turn loop ----

bool LevelManager::BoardBusy() {
    FieldBoard* board = field();
    if (!board) return false;
    // With instant animation asking is also working: each call destroys the queued batches and
    // settles the board, so a loop that polls this makes progress without waiting for Update.
    if (instantAnimation) {
        pipeline.Process();
        board->Settle();
    }
    return board->AnyFalling() || board->AnyDestroying();
}

void LevelManager::FindMatches() {
    // A request during a running loop only leaves a note. The loop reads it before it ends and
    // makes another pass, so there is never a second loop on the same board.
    if (findMatchesStarted) {
        checkMatchesAgain = true;
        return;
    }
    findMatchesStarted = true;
    coFallingDown = StartRoutine(FallingDown(), "FallingDown");
}

eng::Routine LevelManager::FallingDown() {
    thrivingBlockDestroyed = false;
    findMatchesStarted = true;
    combo = 0;
    ai.allowShowTip = false;
    destLoopIterations = 0;
    co_await eng::NextFrame{};
    int stalled = 0;
    while (true) {
        checkMatchesAgain = false;
        destLoopIterations += 1;
        FieldBoard* board = field();
        if (!board) break;
        std::vector<Item*> marked;
        for (Item* p : board->GetItems(false, nullptr, true))
            if (p->destroyNext) marked.push_back(p);
        if (!marked.empty()) {
            auto done = pipeline.DestroyItems(marked);
            if (instantAnimation) pipeline.Process();
            if (!*done) {
                // The shared pointer stays in this routine's frame during the wait and keeps the
                // flag alive behind the raw pointer.
                bool* flag = done.get();  // keep the predicate trivially copyable
                co_await eng::WaitUntil{[flag] { return *flag; }};
            }
        }
        double destroyStart = eng::Runtime::Current().clock().time();
        // BoardBusy comes first because with instant animation it moves the destruction on before
        // AnyDestroying is asked.
        while (BoardBusy() && board->AnyDestroying()) {
            if (eng::Runtime::Current().clock().time() - destroyStart > 1.0) {
                // A piece stuck in its destruction for over a second is destroyed outright.
                for (Item* p : board->GetItems())
                    if (p->destroying) p->FinishDestroy();
                break;
            }
            co_await eng::NextFrame{};
        }
        // The waits go in this order: blockers let go, falls end, flights that count toward a
        // target land. Only then is the board at rest and fit to be searched.
        if (StopFall()) co_await eng::WaitWhile{[this] { return StopFall(); }};
        while (BoardBusy()) co_await eng::NextFrame{};
        if (WaitWhileCollect()) co_await eng::WaitWhile{[this] { return WaitWhileCollect(); }};

        std::vector<CombinePtr> found;
        auto combines = combineManager().GetCombines(*board, &found);
        bool anyMatch = std::any_of(combines.begin(), combines.end(), [](auto& c) { return !c->items.empty(); });
        // The loop ends only with no match, no empty square and no request that came in during
        // this pass.
        if (!anyMatch && board->GetEmptySquares().empty() && !checkMatchesAgain) break;
        bool markedAny = false;
        // The first pass marks nothing, even if it finds matches; marking starts with the second,
        // and the marked pieces are destroyed at the top of the next one.
        if (destLoopIterations >= 2) {
            for (auto& c : combines) {
                if (c->items.empty()) continue;
                if (std::any_of(c->items.begin(), c->items.end(), [](Item* p) { return p->dontDestroyForThisCombine; }))
                    continue;
                // One random piece of the combination carries the special type it earns; nextType
                // has to be set before the piece is destroyed.
                Item* receiver = LinqUtils::NextRandom(c->items);
                if (c->nextType != SSItemsTypes::NONE) receiver->nextType = c->nextType;
                for (Item* p : c->items) {
                    // Only newly marked pieces count as progress. A piece that keeps its mark from
                    // an earlier pass does not reset the stall counter.
                    markedAny |= !p->destroyNext;
                    p->destroyNext = true;
                }
            }
            if (animateItems.empty() && levelData)
                for (auto& counter : levelData->TargetCounters) counter->GetCount(false);
        }
        // Nothing new to destroy this pass: let a frame of game time pass before the next one.
        if (!markedAny) {
            // More than 600 passes in a row without a new mark end the loop, so a square that
            // cannot be filled does not hold the turn for ever.
            if (++stalled > 600) break;
            co_await eng::NextFrame{};
        } else {
            stalled = 0;
        }
        if (destLoopIterations > 100000) break;
    }
    if (combo > 2 && gameStatus == SSGameState::Playing) {
        combo = 0;
        OnCombo.Invoke();
    }
    SetDragBlocked(false);
    findMatchesStarted = false;
    checkMatchesAgain = false;
    if (gameStatus == SSGameState::Playing) {
        RestartHintSearch();
        // Starting the hint search can run code at once, so the state is read again before the
        // turn is closed.
        if (gameStatus == SSGameState::Playing) {
            // The flights still in the air land first, so their actions have run before the win
            // check.
            if (!animateItems.empty()) co_await eng::WaitUntil{[this] { return animateItems.empty(); }};
            // Bombs take their step before CheckWinLose, which asks whether one of them has
            // exploded.
            if (FieldBoard* board = field()) itemTimeBomb::OnTurnEnd(*board);
            SpreadThriving();
            OnTurnEnd.Invoke();
            CheckWinLose();
        }
    }
    coFallingDown = nullptr;
}

// ---- reshuffle ----

void LevelManager::NoMatches() {
    FieldBoard* board = field();
    if (board && board->fieldData && !board->fieldData->noRegenLevel) StartRoutine(NoMatchesCor(), "NoMatches");
}

eng::Routine LevelManager::NoMatchesCor() {
    if (gameStatus != SSGameState::Playing) co_return;
    SetDragBlocked(true);
    // Leaving Playing makes Press ignore input and stops the level clock until RegenMatches sets
    // it back. It also turns away a second request at the check above.
    gameStatus = SSGameState::RegenLevel;
    co_await eng::WaitSeconds{1.f};
    ReGenLevel();
}

void LevelManager::ReGenLevel() {
    SetDragBlocked(true);
    StartRoutine(RegenMatches(), "RegenMatches");
    OnLevelLoaded.Invoke();
}

eng::Routine LevelManager::RegenMatches() {
    if (gameStatus == SSGameState::RegenLevel) co_await eng::WaitSeconds{0.5f};
    FieldBoard* board = field();
    if (!board) co_return;
    board->RegenItems(false);
    // The pieces stay hidden while they are rearranged, and are shown once the board has settled.
    for (Item* p : board->GetItems()) p->hidden = true;
    co_await eng::NextFrame{};
    while (BoardBusy()) co_await eng::NextFrame{};
    // Each round replaces pieces in ready-made matches, which can form new ones, so the search
    // repeats until it finds none, at most 1000 times.
    for (int round = 0; round < 1000; ++round) {
        auto lists = combineManager().GetCombinedItems(*board, false);
        auto block = ai.GetMarmaladeCombines(*board);
        if (!block.empty()) lists.push_back(block);
        std::erase_if(lists, [](auto& l) { return l.empty(); });
        if (lists.empty()) break;
        board->ChangeFoundCombines(lists);
        while (BoardBusy()) co_await eng::NextFrame{};
    }
    SetPreBoosts();
    SetDragBlocked(false);
    if (gameStatus == SSGameState::RegenLevel) gameStatus = SSGameState::Playing;
    for (Item* p : board->GetItems()) p->hidden = false;
    RestartHintSearch();
}

// ---- camera move and pre-win ----

eng::Routine LevelManager::AnimateField(glm::vec2 destination) {
    // A second request during a move is dropped, so one arrival gives one GameStart.
    if (animStarted) co_return;
    animStarted = true;
    glm::vec2 d = destination - cameraPosition;
    float distance = std::sqrt(d.x * d.x + d.y * d.y);
    // Ten units take one second times AnimScale(): a distance of 15 lasts 1.5 seconds at a scale
    // of 1. At 0 the camera jumps without a wait.
    float duration = distance / 10.f * AnimScale();
    if (duration > 0) co_await eng::WaitSeconds{duration};
    cameraPosition = destination;
    if (AnimScale() > 0) co_await eng::WaitSeconds{0.5f};
    animStarted = false;
    GameStart();
}

eng::Routine LevelManager::PreWinAnimationsCor() {
    // At most five remaining moves or seconds earn a bonus: 12 gives 5, 2 stays 2, and a missing
    // level gives 0.
    int limit = std::clamp(levelData ? levelData->limit : 0, 0, 5);
    if (!skipWin) co_await PreWinLoop(limit);
    if (skipWin && levelData) {
        int colors = std::max(levelData->colorLimit, 1);
        // A skipped show is paid as a random sum. A draw of 1000 with a limit of 3 and 4 colours
        // adds 1000 * 3 / 4 = 750, in whole numbers.
        Score += eng::Runtime::Current().random().Range(500, 3000) * limit / colors;
        CheckStars();
    }
    // A second press may have set Win already; setting it again would raise OnWin twice.
    if (gameStatus != SSGameState::Win) SetGameStatus(SSGameState::Win);
}

eng::Routine LevelManager::PreWinLoop(int limit) {
    FieldBoard* board = field();
    if (!board || !levelData) co_return;
    bool timeLevel = levelData->limitType == SSLIMIT::TIME;
    auto& random = eng::Runtime::Current().random();
    auto targets = board->GetRandomItems(timeLevel ? 5 : limit);
    glm::vec2 trailStart = board->squaresArray.empty() ? glm::vec2{0, 0} : board->squaresArray.front()->WorldPosition();
    for (Item* p : targets) {
        if (AnimScale() > 0) {
            // A comet from the moves counter's corner to the piece that becomes striped.
            ShowEffect("trail", trailStart + glm::vec2(0, 1.5f), 0.5f, -1);
            effects.back().to = p->position;
            co_await eng::WaitSeconds{0.5f};
        }
        if (!timeLevel) levelData->limit -= 1;
        // The piece was picked before the waits, so it is checked again before it is changed.
        if (p->active() && p->square) {
            p->nextType = random.Range(0, 2) == 0 ? SSItemsTypes::VERTICAL_STRIPED : SSItemsTypes::HORIZONTAL_STRIPED;
            p->ChangeType(true, true);
        }
        if (skipWin) co_return;
        if (AnimScale() > 0) co_await eng::WaitSeconds{0.3f};
    }
    levelData->limit = 0;
    for (int round = 0; round < 10000; ++round) {
        // The specials go off one at a time and the list is read anew after each, since one blast
        // can set off or remove others.
        while (gameStatus != SSGameState::Win) {
            auto extras = board->GetAllExtaItems();
            std::erase_if(extras, [](Item* p) { return p->destroying; });
            if (extras.empty()) break;
            FireExtra(*board, *extras.front());
            // Set directly, without the three-second release of SetDragBlocked; the end of the
            // turn loop lifts it.
            dragBlocked_ = true;
            if (skipWin) co_return;
            if (AnimScale() > 0)
                co_await eng::WaitSeconds{0.1f};
            else
                co_await eng::NextFrame{};
            FindMatches();
            // Called for its effect, not its answer: with instant animation it carries out the
            // destruction just queued.
            BoardBusy();
        }
        if (skipWin) co_return;
        if (findMatchesStarted) co_await eng::WaitWhile{[this] { return findMatchesStarted; }};
        auto extras = board->GetAllExtaItems();
        // The falls after a blast can leave new special pieces, which then get a round of their
        // own.
        if (!extras.empty() && gameStatus != SSGameState::Win) continue;
        break;
    }
    // This last turn loop clears dragBlocked_ when it ends, and the next line waits for just that.
    FindMatches();
    if (dragBlocked_) co_await eng::WaitWhile{[this] { return dragBlocked_; }};
    if (!skipWin && AnimScale() > 0) co_await eng::WaitSeconds{1.f};
}

void LevelManager::FireExtra(FieldBoard& board, Item& piece) {
    auto random = board.GetRandomItems(1);
    // A colour bomb goes off against a random piece; with none left it is destroyed like the others.
    if (piece.currentType == SSItemsTypes::MULTICOLOR && !random.empty())
        ItemKind::Check(piece, *random.front());
    else
        piece.DestroyItem(false, true, nullptr, false);
}

// ---- input ----

void LevelManager::Press(glm::vec2 worldPos) {
    pointer_ = worldPos;
    if (gameStatus == SSGameState::PreWinAnimations) {
        // The first press asks to skip the show, the second goes straight to the win.
        if (skipWin) SetGameStatus(SSGameState::Win);
        skipWin = true;
        return;
    }
    if (gameStatus != SSGameState::Playing && gameStatus != SSGameState::Tutorial) return;
    if (coSwitching) return;
    FieldBoard* board = field();
    Item* piece = board ? board->ItemAt(worldPos) : nullptr;
    if (!piece) return;
    if (gameStatus == SSGameState::Tutorial && !piece->tutorialUsableItem) return;
    lastTouchedItem = piece;
    if (dragBlocked_) return;
    // An armed boost uses up the press, so no drag starts and OnStartPlay is not raised.
    if (FireBoost(*piece)) return;
    OnStartPlay.Invoke();
    tutorialTime = false;
    if (piece->square && piece->square->CanGoOut()) {
        piece->dragThis = true;
        piece->mousePos = worldPos;
        piece->deltaPos = {0, 0};
    }
}

bool LevelManager::FireBoost(Item& piece) {
    bool bomb = ActivatedBoostType == SSBoostType::Bomb, area = ActivatedBoostType == SSBoostType::ExplodeArea;
    // Colour bombs and ingredients cannot be shot. The boost then stays armed and the press goes
    // on as an ordinary one.
    if ((!bomb && !area) || !piece.square || piece.currentType == SSItemsTypes::MULTICOLOR ||
        piece.currentType == SSItemsTypes::INGREDIENT)
        return false;
    SetDragBlocked(true);
    Square* square = piece.square;
    // Copied because UseBoost(None) below clears ActivatedBoostType before the shot is started.
    SSBoostType type = ActivatedBoostType;
    ShowEffect(bomb ? "simple_explosion" : "area_explosion", piece.position, 0.6f, -1);
    UseBoost(SSBoostType::None);
    StartRoutine(BoostShot(square, type), "BoostShot");
    return true;
}

// Works on the square rather than the piece, and looks up what stands there only after the first
// wait. The drag block set by FireBoost is lifted by the turn loop started at the end.
eng::Routine LevelManager::BoostShot(Square* square, SSBoostType type) {
    if (AnimScale() > 0) co_await eng::WaitSeconds{0.3f};
    ShowEffect("Firework", square->WorldPosition(), 0.5f, type == SSBoostType::ExplodeArea ? 6 : -1);
    if (type == SSBoostType::ExplodeArea) ShowEffect("CircleExpl", square->WorldPosition(), 0.4f, -1);
    bool spreading = levelData && !levelData->GetTargetsByAction(SSCollectingTypes::Spread).empty();
    if (type == SSBoostType::Bomb) {
        // On a level with a spreading target the square gets its jelly before the piece on it is
        // destroyed.
        if (spreading) square->SetType(SSSquareTypes::JellyBlock, 1, SSSquareTypes::NONE, 1);
        if (Item* p = square->item()) p->DestroyItem(true, true, nullptr, false);
    } else {
        std::vector<Item*> around;
        for (Item* p : GetItemsAround9(*square))
            if (p->currentType != SSItemsTypes::MULTICOLOR) around.push_back(p);
        // The squares are read before the destruction below, while each piece still has one.
        if (spreading && levelData->targetObject) {
            std::vector<Square*> squares;
            for (Item* p : around) squares.push_back(p->square);
            levelData->targetObject->CheckSquares(squares);
        }
        for (Item* p : around)
            if (p->Explodable()) p->DestroyItem(true, true, nullptr, false);
    }
    if (AnimScale() > 0) co_await eng::WaitSeconds{0.2f};
    FindMatches();
}

void LevelManager::PointerMove(glm::vec2 worldPos) { pointer_ = worldPos; }

void LevelManager::Release() {
    if (lastTouchedItem && lastTouchedItem->active()) {
        lastTouchedItem->dragThis = false;
        // A cleared direction lets Update choose a new one in the next drag.
        lastTouchedItem->switchDirection = {0, 0};
    }
}

void LevelManager::Update() {
    FieldBoard* board = field();
    Item* dragged = lastTouchedItem;
    if (dragged && dragged->active() && dragged->dragThis && !findMatchesStarted) {
        // Points from the pointer back to the press: pressed at (2, 3) and moved to (3, 3), it is
        // (-1, 0).
        dragged->deltaPos = dragged->mousePos - pointer_;
        // Asks for a direction only while none is set, so a drag that has chosen its way is not
        // turned by further movement.
        if (dragged->switchDirection.x * dragged->switchDirection.x +
                dragged->switchDirection.y * dragged->switchDirection.y <
            1e-10f)
            dragged->SwitchDirection(dragged->deltaPos);
    }
    // Batches and blockers are handled before the board moves, so this frame's falls already see
    // the destroyed pieces and the current fall stop.
    pipeline.Process();
    GameBlocker::Update(*this);
    if (!board || gameStatus == SSGameState::WaitStart) return;
    if (instantAnimation)
        board->Settle();
    else
        board->Step(eng::Runtime::Current().clock().deltaTime());
}
