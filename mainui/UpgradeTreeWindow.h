#pragma once
#include <map>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/routine/Routine.h"
#include "framework/bus/Send.h"
#include "framework/refdata/UpgradeType.h"
#include "framework/window/BaseWindowWrapper.h"
#include "mainui/ResearchUpgradePanel.h"
#include "mainui/UpgradeTreeLineView.h"
#include "mainui/UpgradeTreeViews.h"

class TavoUILoopList;
class UpgradeInfo;
namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng

// The animal research tree: four tabs, one row per research step, a cell per research and a
// line from each prerequisite to the research that needs it; a cell opens the detail panel.
class UpgradeTreeWindow : public BaseWindowWrapper<UpgradeTreeWindow> {
public:
    static constexpr float lineThickness = 10;

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    void ChangePageType(UpgradeType type, bool isInit);
    void OpenUpgradePanel(glm::vec3 position, UpgradeInfo* info);
    eng::GameObject* GetStepResearchCell(int step, int index);
    UpgradeTreeLineView* GetLink();
    void RefreshLink();
    int VisibleLineCount() const;

    UpgradeType curPageType = UpgradeType::Chicken;
    std::vector<std::pair<int, std::vector<UpgradeInfo*>>> stepInfoDic;
    std::vector<UpgradeTreeBtnView> btnList;
    eng::GameObject* stepTemplate = nullptr;
    std::vector<std::unique_ptr<UpgradeTreeStepView>> stepViewList;
    TavoUILoopList* loopList = nullptr;
    eng::GameObject* scrollPanel = nullptr;
    eng::GameObject* listPanel = nullptr;
    eng::GameObject* lineTemplate = nullptr;
    std::vector<std::unique_ptr<UpgradeTreeLineView>> linePool;
    eng::Text* txtTitle = nullptr;
    eng::Text* txtResearchCoin = nullptr;
    eng::Button* btnClose = nullptr;
    eng::Button* btnAddResearchCoin = nullptr;
    std::unique_ptr<ResearchUpgradePanel> upgradePanel;
    eng::Button* btnCloseUpgradePanel = nullptr;
    eng::RoutineHandle coDelay;

private:
    void FillCell(eng::GameObject* cell, eng::GameObject* view);
    // Where the detail panel of a cell goes, in world space; sets the panel's pivot.
    glm::vec3 PanelPoint(eng::GameObject* cell);
    void OnTabClick(UpgradeTreeBtnView& tab);
    void OnCoinChange(const Payload&);
    void OnResearchRefresh(const Payload&);
    void RefreshCoin();
    eng::Routine CoLink();
};
