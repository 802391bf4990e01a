#pragma once
#include "framework/window/BaseWindowWrapper.h"

// The windows of the two states nothing enters; they have no controls.
class BattleWindow : public BaseWindowWrapper<BattleWindow> {};
class GameOverWindow : public BaseWindowWrapper<GameOverWindow> {};
