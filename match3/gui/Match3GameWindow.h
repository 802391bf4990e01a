#pragma once
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/tween/Tween.h"
#include "framework/bus/BroadcastCallBack.h"
#include "framework/window/BaseWindowWrapper.h"
#include "match3/gui/BoostCtrl.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace eng
class Match3BoardView;
class LevelData;
class TargetCounter;

// The egg match's heads-up display over the board: level, limit, targets, score, gold, diamonds,
// chances, the idle countdown, the tutorial mask and finger, the booster bar, exit and rules.
class Match3GameWindow : public BaseWindowWrapper<Match3GameWindow> {
public:
    static constexpr float interTime = 3;

    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;
    void Update() override;

    void OnLevelLoaded();
    void RefreshGold();
    void RefreshDiamond();
    void RefreshLife();
    void ShowMask(bool show);
    // The finger on a board position, swiping one cell down, forever.
    void ShowFinger(glm::vec2 world);
    void OnExitClick();
    void OnTipClick();
    // The idle countdown's label at `seconds` into it: the nearest whole number to 3 - seconds.
    static int CountdownLabel(float seconds);

    eng::Text* txtLimitTitle = nullptr;
    eng::Text* txtLimit = nullptr;
    eng::Text* txtGold = nullptr;
    eng::Image* imgGold = nullptr;
    eng::Text* txtDiamond = nullptr;
    eng::Image* imgTime = nullptr;
    eng::Text* txtTime = nullptr;
    eng::Text* txtLife = nullptr;
    eng::Button* btnExit = nullptr;
    eng::Button* btnTip = nullptr;
    eng::Image* imgMask = nullptr;
    eng::GameObject* finger = nullptr;
    eng::Text* txtLv = nullptr;
    eng::Text* txtTargetDescription = nullptr;
    eng::Image* scoreFill = nullptr;
    std::vector<eng::Image*> scoreStars;
    Match3BoardView* board = nullptr;
    BoostCtrl boosts;
    float curTime = 0;

private:
    void OnDiamondChange(const Payload&);
    void OnChanceChange(const Payload&);
    void OnAddGold(const Payload& payload);
    void OnInterCD(const Payload& payload);
    void RefreshLimit();
    // Binds the display slots to the level's targets, fewest first, with the goal line.
    void SetTargets();
    void RefreshTargets();
    void RefreshScore();
    void PlaceTargetIcons();
    void BindBoosts();

    struct TargetSlot {
        eng::GameObject* go = nullptr;
        eng::Image* icon = nullptr;
        eng::Text* count = nullptr;
        eng::GameObject* check = nullptr;
        eng::GameObject* uncheck = nullptr;  // shown on a loss while the target is missing
    };
    std::vector<TargetSlot> targets_;
    std::vector<std::shared_ptr<TargetCounter>> shownTargets_;
    const LevelData* targetsOf_ = nullptr;  // the level the slots are bound to
    int levelLoadedId_ = 0;
    eng::Tween fingerTween_;
    bool boostsBound_ = false;
};
