/*
 * Picks a random colour for a new piece, avoiding those that already have two or more matches
 * around the square.
 */
#include "match3/pieces/ColorGenerator.h"

#include <array>

#include "engine/runtime/Runtime.h"
#include "match3/board/Square.h"
#include "match3/flow/LevelManager.h"
#include "match3/level/LevelData.h"

int ColorGenerator::ColorLimit() {
    auto* lm = LevelManager::Instance();
    // Without a level there are 4 colours; the result is at least 1, so the draw has a valid
    // range.
    int limit = lm && lm->levelData ? lm->levelData->colorLimit : 4;
    return limit < 1 ? 1 : limit;
}

int ColorGenerator::GenColor(const Square* square, int, int, bool) {
    int colorLimit = ColorLimit();
    std::array<bool, 16> excluded{};
    int excludedCount = 0;
    std::array<int, 8> around{};
    if (square) around = square->ColorsAround();
    for (int c = 0; c < colorLimit && c < 16; ++c) {
        if (square && Square::GetMatchColorAround(around, c) >= 2) {
            excluded[c] = true;
            ++excludedCount;
        }
    }
    auto& random = eng::Runtime::Current().random();
    int c = random.Range(0, colorLimit);
    // Redrawing needs at least two free colours. With a limit of 4, two excluded colours lead to
    // redraws, but three let the first draw stand, even an excluded one.
    if (excludedCount >= colorLimit - 1) return c;
    while (c < 16 && excluded[c]) c = random.Range(0, colorLimit);
    return c;
}
