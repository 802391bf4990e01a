#pragma once

// The timed bonuses of the flying bonus and the timer panel.
enum class FlyRewardType { Coin = 0, AutoCollect = 1, Boost = 2, GoldMachine = 3 };
