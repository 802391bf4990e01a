#pragma once

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace eng
class ShopItemInfo;

// Base of a shop cell over one cell object: amount, icon, a second label, the buy button with
// its price and video mark.
class GroupItemView {
public:
    virtual ~GroupItemView() = default;

    virtual void Init(eng::GameObject* cell);
    virtual void SetData(ShopItemInfo* _info);
    virtual void Clear();
    virtual void Refresh() {}
    // Buys when the item can be paid; a diamond shortage shows the toast.
    virtual void OnClick();

    eng::GameObject* go = nullptr;
    eng::Text* txtTitle = nullptr;
    eng::Image* imgIcon = nullptr;
    eng::Text* txtMul = nullptr;
    eng::Button* button = nullptr;
    eng::Text* txtCost = nullptr;
    eng::GameObject* useAD = nullptr;
    ShopItemInfo* info = nullptr;

protected:
    // The price label: the row's price as a whole number.
    void ShowPrice();
};
