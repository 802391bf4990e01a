#pragma once
#include "engine/core/Log.h"

enum class ShopPageType { NoAds = 0, Boost = 1, TimeWarp = 2, IAP = 3, ResearchCoin = 4 };

// Placeholder until its feature lands: the shop is not built yet, so opening it only says so.
class ShopWindow {
public:
    static void OpenWindow(ShopPageType page) {
        eng::Log::Info("ShopWindow is not available yet (page " + std::to_string(static_cast<int>(page)) + ")");
    }
};
