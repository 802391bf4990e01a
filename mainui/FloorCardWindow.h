#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "framework/window/BaseWindowWrapper.h"
#include "mainui/FloorCardView.h"

class FloorCardInfo;
namespace eng {
class Button;
class GameObject;
}  // namespace eng

// The card pick before an upper floor is built: four face-down cards, one turned and claimed,
// one more for a rewarded video; the caller's continuation builds the floor.
class FloorCardWindow : public BaseWindowWrapper<FloorCardWindow> {
public:
    // Opens the pick for a floor with index 6..10; any other floor continues at once with
    // false. While the window is open a second request keeps the first continuation.
    static void OpenWindow(int floorID, std::function<void(bool)> action);

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnClose() override;
    void InitMsg() override;
    void ClearMsg() override;
    void Refresh();
    void SelectCard(FloorCardView& view);
    void OnClaim();
    void OnAD();

    eng::GameObject* stage1 = nullptr;
    std::vector<std::unique_ptr<FloorCardView>> view1List;
    eng::GameObject* stage2 = nullptr;
    std::vector<std::unique_ptr<FloorCardView>> view2List;
    std::unique_ptr<FloorCardView> selectView;
    eng::Button* btnClaim = nullptr;
    eng::Button* btnAd = nullptr;
    CardStepType curStep = CardStepType::Random;
    FloorCardInfo* cardInfo = nullptr;
    std::function<void(bool)> callbackAction;
    bool hasWatchAD = false;

private:
    void SetStage2();
    std::vector<FloorCardView*> AllViews();
};
