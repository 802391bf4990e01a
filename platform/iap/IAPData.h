#pragma once
#include <string>

#include "framework/refdata/EnumText.h"

// How a purchase is paid: None and Video by a rewarded video, Purchase at once behind the wait window.
enum class IAPType { None = 0, Purchase = 1, Video = 2 };

template <>
struct EnumTraits<IAPType> {
    static constexpr std::string_view name = "IAPType";
    static constexpr std::array<std::pair<IAPType, std::string_view>, 3> members{
        {{IAPType::None, "None"}, {IAPType::Purchase, "Purchase"}, {IAPType::Video, "Video"}}};
};

// A label of the product; nothing branches on it.
enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

// One product of the catalogue.
struct IAPData {
    std::string id;
    ProductType productType = ProductType::Consumable;
    float defaultPrice = 0;
    std::string desc;        // the price text, "$1.99"
    std::string rewardType;  // the IAPRewardType member name it grants
    int rewardNum = 0;
    std::string iconStr;
};
