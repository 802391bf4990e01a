/*
 * Declares the main window's state and entry points, split between lifecycle overrides, button
 * click handlers, bus handlers that take a Payload, and refreshes that take nothing. Three bus
 * handlers are defined inline and show the pattern: the message is just a trigger, and a refresh
 * with no arguments does the work. The fields hold timers, flags and plain pointers to scene
 * controls, and methods share them through the single window object. InitMsg and ClearMsg form a
 * pair, so what one binds the other has to release.
 */
#pragma once
#include <glm/vec2.hpp>

#include "economy/FeaturesType.h"
#include "economy/MoneyText.h"
#include "framework/bus/Send.h"
#include "framework/window/BaseWindowWrapper.h"

namespace eng {
// Forward declarations are enough here because the class holds these types by pointer. A source
// file that calls into one of them must include its header. FeaturesType, MoneyText and glm::vec2
// are held by value, so their headers are included above.
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace eng
class BtnTimeProxy;
class FlyRewardProxy;
class TimeProgressPanel;
class TipPanel;

// The heads-up display over the factory scene: factory navigation and the world portals,
// the new-floor shortcut, Collect, one button per feature (shown as its gate opens), the
// badges, the guide finger, the touch blocker and the flying-bonus schedule.
class MainWindow : public BaseWindowWrapper<MainWindow> {
public:
    static constexpr float maxShowFlyTime = 60;
    static constexpr float maxMaskTime = 5;
    static constexpr int collectFlyCount = 3;

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    void Update() override;

    // Public, unlike the other click handlers, so code outside the window can start a collect
    // without a button press. The tip refreshes below are public too and take no arguments, which
    // lets a caller ask for a redraw without knowing the counts.
    void OnCollectClick();
    // Mission and achievement badges with their counts.
    void RefreshBadges();
    void RefreshSeasonTip();
    void RefreshFarmTip();
    void RefreshAchievementTip();

    bool hasIncome = false;
    bool showStepUp = false;
    bool canShowNewTip = false;
    bool cameraClosest = false;
    int showCollectFlyCount = 0;
    // Timers are ordinary members, so they keep their value until some code resets them. An early
    // return that skips a reset therefore carries the old time into the next use.
    float curShowFlyTime = 0;
    float curTime = 0;
    float refreshTime = 1;
    float curRefreshConveyorTime = 0;
    float maxRefreshConveyorTime = 1;
    float curMaskTime = 0;
    // Starts at None, so no feature is named until one is stored here.
    FeaturesType curGuideType = FeaturesType::None;
    int showProtalFactoryID = 0;
    // The single scalar fills both components, giving (0, 0).
    glm::vec2 bottomPos{0.0f};

    // These pointers start as null, so code that can run before they are assigned must test them.
    // The class declares no destructor, and the implicit one deletes none of them.
    eng::GameObject* rootPanel = nullptr;
    eng::GameObject* topPanel = nullptr;
    eng::Button* btnNext = nullptr;
    eng::Button* btnPre = nullptr;
    eng::Button* btnNextPortal = nullptr;
    eng::Button* btnPrePortal = nullptr;
    eng::Button* btnNewFloor = nullptr;
    eng::Text* txtNewFloor = nullptr;
    eng::GameObject* nextTip = nullptr;
    eng::GameObject* buttomButtonsParent = nullptr;
    eng::Button* btnShop = nullptr;
    eng::GameObject* shopTip = nullptr;
    eng::Button* btnMission = nullptr;
    eng::GameObject* missionTip = nullptr;
    eng::Text* txtMissionTip = nullptr;
    eng::Button* btnCollect = nullptr;
    eng::Text* txtCoin = nullptr;
    eng::GameObject* psCollect = nullptr;
    eng::Button* btnUpgrade = nullptr;
    eng::GameObject* upgradeTip = nullptr;
    eng::GameObject* upgradeLockTr = nullptr;
    eng::Button* btnAchievement = nullptr;
    eng::GameObject* achTip = nullptr;
    eng::Text* txtAchTip = nullptr;
    eng::GameObject* achievementLockTr = nullptr;
    eng::Button* btnSpin = nullptr;
    eng::Button* btnMultiple = nullptr;
    eng::Text* txtMultiple = nullptr;
    eng::Button* btnMerge = nullptr;
    eng::Text* txtMerge = nullptr;
    eng::Button* btnCowboy = nullptr;
    BtnTimeProxy* cowboyTime = nullptr;
    eng::GameObject* managerCardTr = nullptr;
    eng::Button* btnManagerCard = nullptr;
    eng::Button* btnSeason = nullptr;
    eng::GameObject* seasonTipTr = nullptr;
    eng::Text* txtSeasonTip = nullptr;
    eng::Button* btnFarmBuild = nullptr;
    eng::GameObject* farmBuildTip = nullptr;
    eng::Button* btnConveyor = nullptr;
    eng::Image* imgConveyor = nullptr;
    eng::Text* txtConveyorTime = nullptr;
    eng::Button* btnParkour = nullptr;
    eng::Button* btnMatch = nullptr;
    FlyRewardProxy* flyReward = nullptr;
    TimeProgressPanel* timePanel = nullptr;
    TipPanel* tipPanel = nullptr;
    eng::GameObject* guideFinger = nullptr;
    eng::RectTransform* bottomTr = nullptr;
    eng::GameObject* touchMaskTr = nullptr;

private:
    // Ignores the payload and recomputes, so two messages in a row cost a second refresh but
    // cannot count anything twice. The parameter stays because the bus binds handlers of this
    // shape, as ManagerIAPWindow does with OnChallengeChange.
    void OnBadgeChange(const Payload&) { RefreshBadges(); }
    // A diamond change leads to the farm tip alone; the mission and achievement badges are not
    // redrawn from here.
    void OnDiamondChange(const Payload&) { RefreshFarmTip(); }
    // Redraws just the achievement tip, so other parts of the window that depend on the world need
    // their own trigger.
    void OnWorldChange(const Payload&) { RefreshAchievementTip(); }
    void BindButtons(bool bind);
    void CheckFirstIncome();
    void RefreshNavigation();
    void ShowTopPanel(bool show);
    void RefreshNewFloor();
    void RefreshCoin();
    void RefreshMultiple();
    void RefreshNextTip();
    void RefreshFeatures();
    void RefreshConveyorTime();
    void RefreshBottomPos();
    void ShowGuide(FeaturesType type);
    void HideGuide();
    bool SetFeatureButton(eng::Button* button, FeaturesType type);

    void OnNextClick();
    void OnPreClick();
    void OnNextPortalClick();
    void OnPrePortalClick();
    void OnNewFloorClick();
    void OnShopClick();
    void OnMultipleClick();
    void OnMissionClick();
    void OnUpgradeClick();
    void OnAchievementClick();
    void OnSpinClick();
    void OnManagerCardClick();
    void OnSeasonClick();
    void OnFarmBuildClick();
    void OnConveyorClick();
    void OnMergeClick();
    void RefreshMergeBtn();
    void OnMergeShowBtn(const Payload&);
    // The egg match: entered with a chance; its button shows only while chances are left.
    void OnMatchClick();
    void RefreshMatch();
    void OnEggMatchChanceChange(const Payload&);
    void OnCowboyClick();
    void RefreshCowboyBtn();
    void OnCowboyShowBtn(const Payload&);
    // The runner: its button shows while it is unlocked and no cool-down runs.
    void OnParkourClick();
    void RefreshParkourGameEnter();
    void OnShowPGEnter(const Payload&);

    void OnFloorUnlock(const Payload& payload);
    void OnFactoryChange(const Payload& payload);
    void OnGoldChange(const Payload& payload);
    void OnFactoryCoinChange(const Payload& payload);
    void OnTotalBoostMulChange(const Payload& payload);
    void OnShowFarm(const Payload& payload);
    void OnFeaturesRefresh(const Payload& payload);
    void OnNextWorldTip(const Payload& payload);
    void OnBannerShow(const Payload& payload);
    void OnShowConveyorBtn(const Payload& payload);
    void OnShowTouchMask(const Payload& payload);

    // Held by value, so it needs the complete MoneyText type and lives exactly as long as the
    // window. Whatever state it keeps lasts from one coin refresh to the next.
    MoneyText coinText_;
};
