/*
 * Identifies a season page; a panel compares it with its own.
 */
#pragma once

enum class SeasonPageType { Reward = 0, Challenge = 1, Competition = 2 };
