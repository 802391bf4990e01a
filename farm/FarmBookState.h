#pragma once

// A collection-book slot: empty, waiting (stored data only) or filled.
enum class FarmBookState { Lock = 0, CanUnlock = 1, Unlock = 2 };
