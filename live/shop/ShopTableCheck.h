#pragma once

class RefShop;
class RefShopPackage;

// The shop and package rows the model accepts: a row that names nothing it could sell or grant
// is reported with one error line and left out, so it can never take a price.
class ShopTableCheck {
public:
    static bool IsValid(const RefShop& row);
    static bool IsValid(const RefShopPackage& row);
};
