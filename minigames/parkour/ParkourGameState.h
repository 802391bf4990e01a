/*
 * The phases of a run, from waiting for a press to its end.
 */
#pragma once

namespace ParkourGame {

enum class ParkourGameState { Idle = 0, Battle = 1, CompleteShow = 2, GameOver = 3 };

}  // namespace ParkourGame
