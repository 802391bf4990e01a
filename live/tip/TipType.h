#pragma once

// The kinds of tip bubble, one per tip group.
enum class TipType { Guide = 0, News = 1, Gift = 2, Manager = 3, Chest = 4, IAPPush = 5 };
