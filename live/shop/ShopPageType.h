#pragma once

// The page a caller opens the shop at: the group scrolled to the top.
enum class ShopPageType { NoAds = 0, IAP = 1, TimeWarp = 2, Boost = 3, AmazingAnimal = 4, SpecialOffer = 5, MilestoneOffer = 6, ResearchCoin = 7 };
