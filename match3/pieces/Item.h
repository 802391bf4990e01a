#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/routine/Routine.h"
#include "match3/core/M3Types.h"
#include "match3/level/LevelRecords.h"
#include "match3/pool/PoolObject.h"

class Square;
class FieldBoard;
class Combine;
class LevelManager;

// A piece on a board. One class for every kind; the kinds' own behaviours come later.
class Item : public PoolObject {
public:
    explicit Item(SSItemsTypes kind = SSItemsTypes::NONE);

    // Template values of the kind.
    int instanceID = 0;
    int lifeId = 0;
    double bornAt = 0;  // game time of the activation (the appear animation)  // new on every activation: tells a reused pooled piece from its former life
    bool Combinable = true;
    bool CombinableWithBonus = true;
    bool ActivateByExplosion = true;
    int scoreForItem = 10;
    int SpawnAmount = 3;  // the most "+5" time markers on the board at once

    Square* square = nullptr;
    Square* previousSquare = nullptr;
    FieldBoard* field = nullptr;
    bool needFall = false;
    bool falling = false;
    SSItemsTypes currentType = SSItemsTypes::NONE;
    SSItemsTypes nextType = SSItemsTypes::NONE;
    bool justCreatedItem = false;
    bool destroying = false;
    bool destroyNext = false;
    bool dontDestroyOnThisMove = false;
    bool dontDestroyForThisCombine = false;
    bool tutorialItem = false;
    bool tutorialUsableItem = false;  // the one piece the first-level finger lets the player touch
    bool hidden = false;
    bool targetMarked = false;
    bool plusTime = false;  // carries a "+5" time marker
    bool hasEditorItem = false;
    ItemForEditor itemForEditor;

    // Destruction and kind state.
    Item* explodedItem = nullptr;      // the piece whose effect destroyed this one
    bool destroyRoutineStarted = false;  // the kind's effect runs; the board leaves the piece to it
    bool globalExplEffect = false;
    bool noMarmaladeLaunch = false;  // marmalade: the next destroy launches no flies
    bool destroyStarted = false;     // marmalade: flies of this life launched
    bool jellySpread = false;        // multicolour: the running combination spreads jelly
    const void* marmaladeTarget = nullptr;  // the fly that claimed this piece
    int timer = 0;                   // time bomb: turns left
    int startTimer = 5;
    double warnAt = -1;              // time bomb: game time its warning pulse started
    float failScale = 1;             // time bomb going off: its growth, shake and tilt
    glm::vec2 failShake{0, 0};
    float failAngle = 0;             // degrees
    int explodedColor = -1;          // colour of the exploding piece, kept past its removal

    // Drag state.
    bool dragThis = false;
    glm::vec2 mousePos{0, 0};
    glm::vec2 deltaPos{0, 0};
    glm::vec2 switchDirection{0, 0};
    Square* neighborSquare = nullptr;
    Item* switchItem = nullptr;

    // Motion: world position and the fall towards `square`.
    glm::vec2 position{0, 0};
    float destroyTimer = 0;   // seconds left of the destroy animation
    float landTimer = -1;     // seconds until the landing match check; < 0 none
    bool landed = false;      // landed in the current settle

    int color() const { return color_; }
    void SetColor(int c);
    // Draws a colour for a new piece on its square and marks it for targets.
    void GenColor();
    // A new plain piece of a time level may take a "+5" marker.
    void CheckPlusFive();
    std::string GetSprite() const;
    bool Explodable() const { return ActivateByExplosion; }

    Item* GetLeftItem() const;
    Item* GetTopItem() const;

    // Swap support.
    void SwitchDirection(glm::vec2 delta);
    void ResetDrag();
    eng::Routine Switching();
    bool IsSwitchBonus() const;
    // A standing swap of two bonus pieces holds falls while their combination plays.
    static void BonusesAnimation(Item& item1, Item& item2);
    std::vector<std::shared_ptr<Combine>> GetMatchesAround();
    void CheckAndChangeTypes();

    // Type change and destruction.
    void SetType(SSItemsTypes newType, bool destroyBlock);
    Item* ChangeType(bool dontDestroyForThisCombine, bool destroyBlock);
    void DestroyItem(bool showScore, bool particles, Item* explodedItem, bool explEffect);
    void StopDestroy();
    // The level's targets count the piece; a counted piece flies to its target's icon.
    void CountForTargets(LevelManager& lm);
    // The destroy routine's end: the kind's own effect, which then removes the piece.
    void FinishDestroy();
    // Delayed removal: pending kind change, protection, then back to the pool.
    void DestroyBehaviour();
    // Vanishes after 0.5 s without score or target count.
    void SmoothDestroy();
    void OnDestroyItem();
    void ReturnToPool();

    // Falling (driven by the board).
    void ReplaceCurrentSquareToFalling(Square* target);
    bool CheckNearEmptySquares();
    bool GetBarrierBefore(const Square* c) const;
    void LandingCheck();

    float protectTimer = 0;  // seconds left of dontDestroyForThisCombine

    // Numbers pieces from 1 again, as in a fresh process (ids and lives feed colours and fly seeds).
    static void RestartNumbering() { nextId_ = nextLife_ = 1; }

protected:
    void OnActivate() override;

private:
    void ApplyKind(SSItemsTypes kind);
    int color_ = 0;
    static inline int nextId_ = 1;
    static inline int nextLife_ = 1;
};
