/*
 * Defines the enumerations that the engine's board, flow and boost code share, with explicit
 * numbers because some code works on the values themselves: the name tables in M3Types.cpp are
 * indexed by them and IsSpecialType tests a range of them.
 */
#pragma once
#include <string>
#include <string_view>

// Shared enumerations of the match-3 engine.

enum class SSItemsTypes {
    NONE = 0,
    MULTICOLOR = 1,
    MARMALADE = 2,
    PACKAGE = 3,
    VERTICAL_STRIPED = 4,
    HORIZONTAL_STRIPED = 5,
    INGREDIENT = 6,
    SPIRAL = 7,
    TimeBomb = 8,
};

// A new member also needs an entry at the same position in kSquareNames; past the end of that
// table its name reads as "NONE".
enum class SSSquareTypes {
    NONE = 0,
    EmptySquare = 1,
    SugarSquare = 2,
    WireBlock = 3,
    SolidBlock = 4,
    ThrivingBlock = 5,
    JellyBlock = 6,
    SpiralBlock = 7,
    UndestrBlock = 8,
    BigBlock = 9,
};

enum class SSGameState {
    WaitStart = 0,
    PrepareGame = 1,
    RegenLevel = 2,
    Tutorial = 3,
    Pause = 4,
    Playing = 5,
    GameOver = 6,
    ChangeSubLevel = 7,
    PreWinAnimations = 8,
    Win = 9,
    WaitForPopup = 10,
    BombFailed = 11,
};

enum class SSLIMIT { MOVES = 0, TIME = 1 };

// None is 9, not 0, so a zero-initialized boost type means ExtraMoves.
enum class SSBoostType {
    ExtraMoves = 0,
    Packages = 1,
    Stripes = 2,
    ExtraTime = 3,
    Bomb = 4,
    MulticolorCandy = 5,
    FreeMove = 6,
    ExplodeArea = 7,
    Marmalade = 8,
    None = 9,
};

enum class SSCollectingTypes { Destroy = 0, ReachBottom = 1, Spread = 2, Clear = 3 };
enum class SSSetCount { Manually = 0, FromLevel = 1 };
enum class SSCombineType { LShape = 0, VShape = 1 };
enum class SSFindSeparating { NONE = 0, HORIZONTAL = 1, VERTICAL = 2 };

const char* ItemTypeName(SSItemsTypes type);
const char* SquareTypeName(SSSquareTypes type);
// Member by name; false when the name is unknown.
bool ParseItemType(std::string_view name, SSItemsTypes& out);
bool ParseSquareType(std::string_view name, SSSquareTypes& out);

// Bonus kinds 1 to 5.
inline bool IsSpecialType(SSItemsTypes t) {
    int v = static_cast<int>(t);
    // Covers MULTICOLOR to HORIZONTAL_STRIPED; renumbering the enum would change the answer.
    return v >= 1 && v <= 5;
}
