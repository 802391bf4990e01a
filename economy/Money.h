#pragma once
#include <cmath>

#include "framework/bus/Send.h"

// Balances and uncollected coin are whole: half-to-even rounding (the default FP rounding mode).
inline double RoundMoney(double value) { return std::nearbyint(value); }

// Skips building a payload nobody listens to (hot per-frame messages).
inline bool HasListener(SendType type) { return Send::Instance().HandlerCount(type) > 0; }
