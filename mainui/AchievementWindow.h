/*
 * Declares the goal window and the row view it binds to each goal. The window and its rows hold
 * plain pointers to goal data and scene objects and own neither. Each row also remembers the ID
 * and animal name it last showed, which lets SetData skip rebuilding texts that have not changed.
 * Opening the window, a claim and the AchievementCanComplete message all lead to the same Redraw.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/bus/Send.h"
#include "framework/refdata/AnimalType.h"
#include "framework/window/BaseWindowWrapper.h"

class AchievementData;
class TavoUILoopList;
namespace eng {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace eng

// One goal row: reward, description, progress, claim button or claimed mark.
class AchievementView : public eng::Component {
public:
    void Init();
    void SetData(AchievementData* _data);
    void Refresh();
    void OnCompleteClick();

    eng::Text* txtReward = nullptr;
    eng::Text* txtDesc = nullptr;
    eng::Text* txtFill = nullptr;
    eng::Image* imgFill = nullptr;
    eng::GameObject* imgComplete = nullptr;
    eng::Button* btnComplete = nullptr;
    eng::GameObject* unActive = nullptr;
    // Refresh and OnCompleteClick do nothing while this is null.
    AchievementData* data = nullptr;
    int achievementID = 0;
    // Chicken stays in place if no animal can be looked up for the first goal.
    AnimalType animalType = AnimalType::Chicken;
    std::string animalName;
    bool inited = false;
};

// The production goals of the current world; a claim plays the reward sequence.
class AchievementWindow : public BaseWindowWrapper<AchievementWindow> {
public:
    static constexpr float trailTime = 0.6f;
    static constexpr float rowSpacing = 12;

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnOpen() override { Redraw(); }
    void InitMsg() override;
    void ClearMsg() override;
    void ShowComplete(AnimalType type, float profit);
    static std::string RewardText(AnimalType type, float profit);

    eng::Button* btnClose = nullptr;
    TavoUILoopList* circularScroll = nullptr;
    eng::GameObject* rowTemplate = nullptr;
    // Can be longer than dataList; the extra cells are kept inactive for later use.
    std::vector<eng::GameObject*> cells;
    // Taken afresh in OnPreOpen, so entry i belongs to cells[i].
    std::vector<AchievementData*> dataList;
    eng::GameObject* completePanel = nullptr;
    eng::Text* txtTip = nullptr;
    eng::Button* btnOK = nullptr;
    eng::GameObject* imgIconGold = nullptr;
    eng::GameObject* animTrail = nullptr;
    eng::GameObject* psExplosion = nullptr;
    eng::GameObject* psShow = nullptr;
    // Kept so that a new claim can kill the sequence still playing.
    eng::Tween coDelayShowComplete;

private:
    void Redraw();
    void OnCanComplete(const Payload&) { Redraw(); }
};
