#pragma once
#include "live/shop/GroupItemView.h"

struct IAPData;

// A diamond pack of the catalogue, bought through the purchase.
class IAPView : public GroupItemView {
public:
    void SetIAPData(const IAPData* data);
    void Refresh() override;
    void OnClick() override;

    const IAPData* iapData = nullptr;

private:
    void Callback(bool success);
};
