#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "match3/core/M3Types.h"
#include "match3/flow/DestroyingPipeline.h"
#include "match3/flow/GameBlocker.h"
#include "match3/flow/BoardEffect.h"
#include "match3/flow/M3Event.h"
#include "match3/flow/PauseGuard.h"
#include "match3/pieces/MarmaladeFly.h"
#include "match3/match/AI.h"
#include "match3/match/CombineManager.h"

class AnimateItems;
class FieldBoard;
class Item;
class Square;
class LevelData;

// The level in play: game states, level start, input, turn loop, win and loss.
class LevelManager : public eng::Component {
public:
    static LevelManager* Instance() { return instance_; }

    // Events.
    M3Event<> OnEnterGame, OnLevelLoaded, OnWaitForTutorial, OnPlaying, OnSublevelChanged, OnStartPlay,
        OnWin, OnLose, OnTurnEnd, OnCombo, OnUseBoost;
    M3Event<glm::vec2> OnMatch;

    // Level state.
    int Score = 0;
    int stars = 0;
    int moveID = 0;
    Item* lastDraggedItem = nullptr;
    Item* lastSwitchedItem = nullptr;
    SSGameState gameStatus = SSGameState::WaitStart;
    SSBoostType ActivatedBoostType = SSBoostType::None;
    std::vector<AnimateItems*> animateItems;  // collect flights in the air
    // Where each target icon of the display is, in board units (the window keeps it current).
    struct TargetIcon {
        std::string sprite;
        glm::vec2 position;
    };
    std::vector<TargetIcon> targetIcons;
    std::vector<FieldBoard*> fieldBoards;
    int currentLevel = 1;
    bool levelLoaded = false;
    std::shared_ptr<LevelData> levelData;
    int BoostPackage = 0, BoostColorfullBomb = 0, BoostStriped = 0, BoostMarmalade = 0;
    int stopFall = 0;  // fall blockers present
    std::vector<GameBlocker> blockers;  // put on pieces of a two-bonus swap
    int combo = 0;
    float waitAfterFall = 0.02f;
    bool findMatchesStarted = false;
    bool checkMatchesAgain = false;
    bool thrivingBlockDestroyed = false;
    int destLoopIterations = 0;
    eng::RoutineHandle coFallingDown;
    bool onlyFalling = false;
    bool animStarted = false;
    bool skipWin = false;
    Item* lastTouchedItem = nullptr;
    bool tutorialTime = false;
    eng::RoutineHandle coSwitching;
    // With instant animation every animation wait is 0 and falls settle at once.
    bool instantAnimation = false;
    // Test hook: a level given directly instead of loaded by number.
    std::function<std::shared_ptr<LevelData>(int)> levelSource;

    AI ai;
    DestroyingPipeline pipeline;
    // Flies of the marmalades launched in this level, and the short effects the view draws.
    std::vector<std::unique_ptr<MarmaladeFly>> flies;
    std::deque<BoardEffect> effects;  // oldest dropped first
    PauseGuard pauses;
    void ShowEffect(const char* name, glm::vec2 at, float seconds, int color);
    void StripedShow(glm::vec2 at, bool horizontal, int color);
    void ShowLightning(glm::vec2 from, glm::vec2 to);
    // The icon of the target showing `sprite`, else the first icon, else the origin.
    glm::vec2 GetTargetGUIPosition(const std::string& sprite) const;
    // A collect flight from this square is in the air.
    bool FlightFrom(const void* linkObjectHash) const;
    // Target flights are in the air: the turn loop waits for them.
    bool WaitWhileCollect() const;
    // Pieces around a square: the 3 x 3 block's pieces, the square's own last.
    std::vector<Item*> GetItemsAround9(const Square& square) const;

    void SetGameStatus(SSGameState state);
    void RecycleAll();
    void PrepareGame();
    bool LoadLevel(int level);
    void GenerateLevel();
    void SetPreBoosts();
    void GameStart();
    int GetLastSubLevel() const { return static_cast<int>(fieldBoards.size()); }
    void ChangeSubLevel();
    void CheckWinLose();
    void CheckStars();
    void AddScore(int points);
    void Match(glm::vec2 position) { OnMatch.Invoke(position); }
    void UseBoost(SSBoostType boost);
    // Turn end: a spreading block takes over a neighbour, unless one was removed this turn.
    void SpreadThriving();

    int CurrentSubLevel() const { return currentSubLevel_; }
    void SetCurrentSubLevel(int value);
    FieldBoard* field() const;
    CombineManager& combineManager();
    bool StopFall() const { return stopFall > 0; }
    bool DragBlocked() const { return dragBlocked_; }
    void SetDragBlocked(bool value);
    void SetDragBlockedDirect(bool value) { dragBlocked_ = value; }
    float AnimScale() const { return instantAnimation ? 0.f : 1.f; }

    Square* GetSquare(int col, int row, bool safe = false) const;
    std::vector<Square*> GetSquaresAroundSquare(const Square& square) const;

    // Turn loop and timed steps.
    void FindMatches();
    void NoMatches();
    void StartSwitch(eng::Routine routine);
    void delayedCall(float seconds, std::function<void()> action);
    // Stops the running hint search and starts a new one.
    void RestartHintSearch();
    int finishBonusCounter = 0;
    glm::vec2 cameraPosition{0, 0};
    bool TurnRunning() const { return findMatchesStarted || coSwitching != nullptr; }
    // Lets falls and destructions play out now (instant) or reports whether they still run.
    bool BoardBusy();

    // Input: world positions of the pointer.
    void Press(glm::vec2 worldPos);
    void PointerMove(glm::vec2 worldPos);
    void Release();
    // A press while the bomb or area booster is selected fires it at the piece.
    bool FireBoost(Item& piece);
    glm::vec2 pointer() const { return pointer_; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    eng::Routine FallingDown();
    eng::Routine NoMatchesCor();
    eng::Routine RegenMatches();
    eng::Routine AnimateField(glm::vec2 destination);
    eng::Routine PreWinAnimationsCor();
    eng::Routine PreWinLoop(int limit);
    // The pre-win sequence sets off a bonus piece left on the board.
    void FireExtra(FieldBoard& board, Item& piece);
    eng::Routine ResetBlock(int id);
    eng::Routine DelaySwitch(eng::Routine routine);
    eng::Routine BoostShot(Square* square, SSBoostType type);
    eng::Routine DelayedCallCor(float seconds, std::function<void()> action);
    void ReGenLevel();
    void DropFlights();

    static inline LevelManager* instance_ = nullptr;
    std::unique_ptr<CombineManager> combineManager_;
    int currentSubLevel_ = 1;
    bool dragBlocked_ = false;
    bool thrivingCreated_ = false;  // a spreading block grew within the last second
    glm::vec2 pointer_{0, 0};
    eng::RoutineHandle hintRoutine_;
};
