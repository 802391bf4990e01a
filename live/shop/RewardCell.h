#pragma once

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng
class SpecialReward;

// One reward shown by an offer: its text and sprite; the cell is visible exactly while it holds one.
class RewardCell {
public:
    virtual ~RewardCell() = default;
    void SetReward(const SpecialReward* _reward);

    eng::GameObject* go = nullptr;
    eng::Text* txt = nullptr;
    eng::Image* icon = nullptr;
    const SpecialReward* reward = nullptr;
};

// The reward cell of an offer view: the text on the cell itself, the icon on "Image"; starts hidden.
class IAPPackageRewardView : public RewardCell {
public:
    explicit IAPPackageRewardView(eng::GameObject* cell);
};

// The reward cell cloned by the offer popup: "Text" and "icon".
class ShopIAPRewardView : public RewardCell {
public:
    explicit ShopIAPRewardView(eng::GameObject* cell);
};
