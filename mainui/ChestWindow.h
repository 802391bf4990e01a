/*
 * Declares the chest window and the rows that present what a chest gave. The window owns the rows
 * and the reward list, while each row merely points at one entry of that list. The flags and the
 * new card's ID carry the state of an opening from the click through the animation to the close.
 */
#pragma once
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"
#include "framework/bus/Send.h"
#include "framework/window/BaseWindowWrapper.h"
#include "live/tip/TipChestInfo.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace eng

// One card won from a chest: rarity frame, portrait and pieces.
class ChestRewardView {
public:
    explicit ChestRewardView(eng::GameObject* _go);
    void SetData(const ChestRewardData* _data);

    // Used without a null check, so the constructor needs an existing object.
    eng::GameObject* go;
    eng::Image* imgIconBg = nullptr;
    eng::Image* imgIcon = nullptr;
    eng::Text* txtReward = nullptr;
    const ChestRewardData* data = nullptr;
};

// Shows a card chest, its price and opens it: the chest shakes open and the cards won follow.
class ChestWindow : public BaseWindowWrapper<ChestWindow> {
public:
    // Seconds from the start of the chest animation to the reward panel; values below 1 act like
    // 1, as the chest's own tweens take that long.
    static constexpr float rewardDelay = 1.5f;

    static void OpenWindow(TipChestInfo* info);

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnClose() override;
    void InitMsg() override;
    void ClearMsg() override;
    void Refresh();
    void OnOpenClick();
    void OnUnlockADClick();
    void OnCloseRewardClick();
    void OnCloseClick();
    bool VideoShown() const;
    std::string CostText() const;

    eng::Button* btnClose = nullptr;
    eng::Text* txtTitle = nullptr;
    eng::Image* imgChest = nullptr;
    eng::Text* txtDesc = nullptr;
    eng::Button* btnOpen = nullptr;
    eng::Button* btnUnactive = nullptr;
    eng::Text* txtCost = nullptr;
    eng::Button* btnCloseReward = nullptr;
    eng::GameObject* rewardPanel = nullptr;
    eng::GameObject* rewardViewTemplate = nullptr;
    // Grows to the largest reward count so far and is reused by later openings.
    std::vector<std::unique_ptr<ChestRewardView>> viewList;
    // Not owned, and kept after closing until OpenWindow sets another.
    TipChestInfo* chestInfo = nullptr;
    // True while a chest is opening; clicks to open or close are ignored then.
    bool openChest = true;
    bool openShop = false;
    eng::GameObject* ADTr = nullptr;
    eng::Button* btnUnlock = nullptr;
    eng::Text* txtUnlockCost = nullptr;
    eng::Button* btnUnlockAD = nullptr;
    // Filled by GetRewardList and read when the reward panel is closed.
    int newMgrCardID = 0;
    // Must outlive the rows' use of it, since they keep addresses of its elements.
    std::vector<ChestRewardData> rewards;

private:
    void OpenChest();
    void OnDiamondChange(const Payload&) { Refresh(); }
    eng::Tween openTween;
};
