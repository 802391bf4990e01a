#pragma once
#include <span>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "match3/targets/TargetRecords.h"

class Item;
class Square;
class LevelData;

// Counts one target of the level in play.
class TargetCounter {
public:
    TargetCounter(std::string targetTemplate, int count, std::vector<std::string> sprites, int color,
                  const TargetContainer& kind, bool notFinishUntilMoveOut, const TargetObject& row,
                  const LevelData& level);

    std::string targetTemplate;
    int count = 0;
    int Savecount = 0;
    int preCount = 0;
    std::string extraObject;
    std::vector<std::string> extraObjects;
    int color = -1;
    TargetContainer targetLevel;
    SSCollectingTypes collectingAction = SSCollectingTypes::Destroy;
    bool NotFinishUntilMoveOut = false;
    bool showScores = false;
    int countALlsquares = 0;

    int GetCountForSquares(bool subLevel);
    int GetSquareTargetCount(bool subLevel) const;
    int GetSquareSpreadCount(bool subLevel);
    int GetCount(bool game);
    void CheckTarget(std::span<Item* const> items);
    void CheckTarget(const std::vector<Square*>& squares, bool afterDestroy);
    // Clear: every marked layer on top of all its squares flies in.
    void CheckCleared();
    void changeCount(int i);
    void CheckBottom();
    bool IsTargetReachedSublevel();
    bool IsTotalTargetReached();
    bool IsTargetStars() const { return targetLevel.name == "Stars"; }
    const std::string& GetTargetName() const { return targetLevel.name; }

private:
    // An object offered to the counter: its picture, where it is and the square it stands for.
    struct Offer {
        std::string sprite;
        glm::vec2 from{0, 0};
        const Square* link = nullptr;
        bool bottom = false;
        int color = -1;
    };
    bool Counts(const std::string& sprite) const;
    void OnCheckTarget(const Offer& offer);
    void UpdateStars();
};
