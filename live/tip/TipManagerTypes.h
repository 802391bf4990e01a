/*
 * Defines the enums shared by the manager-card offers and a text name for the offer type.
 */
#pragma once
#include <string>

enum class TipManagerType { Advanced = 0, Mystery = 1 };
enum class TipManagerState { Idle = 0, Show = 1, CoolDown = 2 };
enum class TipManagerChallengeTarget { GetGoldProduct = 1, ClickRandomEgg = 2, ClickSpecialProduct = 3 };

/* Any value other than Mystery reads as Advanced. */
inline std::string ToString(TipManagerType type) { return type == TipManagerType::Mystery ? "Mystery" : "Advanced"; }
