/*
 * Builds and runs the animal research window. InitCtrl finds the controls, InitMsg and ClearMsg
 * connect and disconnect the handlers, and ChangePageType sorts the researches of one animal into
 * rows. Entry i of stepInfoDic and entry i of stepViewList describe the same row, and loopList
 * fills the row's cells through FillCell. The connecting lines come a frame later from CoLink,
 * because they need the final cell positions. Coin and research messages refresh what is on
 * display without rebuilding the rows.
 */
#include "mainui/UpgradeTreeWindow.h"

#include <algorithm>
#include <cctype>

#include "economy/AcNumMgr.h"
#include "economy/UpgradeMgr.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "framework/bus/BroadcastCallBack.h"
#include "framework/refdata/RefLanguage.h"
#include "framework/sound/SoundMgr.h"
#include "framework/startup/CoDelegator.h"
#include "framework/util/Util.h"
#include "framework/views/TavoUILoopList.h"
#include "framework/window/UITemplate.h"
#include "mainui/MsgTipWindow.h"
#include "mainui/ShopWindow.h"

namespace {
// The lambda takes an unsigned char because std::toupper is undefined for negative char values. It
// works byte by byte, so a letter stored in several bytes is not converted as a whole.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}
}  // namespace

void UpgradeTreeWindow::InitCtrl() {
    eng::GameObject* root = gameObject();
    txtTitle = Util::GetChildControl<eng::Text>(root, "Root/BG/titleBg/title");
    txtResearchCoin = Util::GetChildControl<eng::Text>(root, "Root/BG/coinBg/txtResearchCoin");
    btnClose = Util::GetChildControl<eng::Button>(root, "Root/BG/btnClose");
    btnAddResearchCoin = Util::GetChildControl<eng::Button>(root, "Root/BG/coinBg/btnAddResearchCoin");
    btnCloseUpgradePanel = Util::GetChildControl<eng::Button>(root, "Root/BG/btnCloseUpgradePanel");
    // The order must match the tab objects in the prefab: tab1 is Chicken, tab2 Cow, tab3 Sheep
    // and tab4 Duck.
    const UpgradeType types[] = {UpgradeType::Chicken, UpgradeType::Cow, UpgradeType::Sheep, UpgradeType::Duck};
    for (int i = 0; i < 4; ++i) {
        eng::GameObject* tab = root->Find("Root/BG/Tabs/tab" + std::to_string(i + 1));
        UpgradeTreeBtnView view{types[i], tab};
        if (tab) {
            view.btn = tab->GetComponent<eng::Button>();
            view.btnUnActive = Util::GetChildControl<eng::Button>(tab, "unactive");
            view.imgIcon = tab->Find("icon");
            view.imgLock = tab->Find("lock");
        }
        // A tab missing from the prefab still gets an entry, with its controls unset, so btnList
        // has one entry per animal.
        btnList.push_back(view);
    }
    if (eng::GameObject* scroll = root->Find("Root/BG/Scroll")) {
        loopList = Util::AddMissingComponent<TavoUILoopList>(scroll);
        loopList->entryTemplate = "UpgradeTreeCell";
        loopList->topOffset = 30;
        loopList->bottomOffset = 30;
        loopList->Init([this](eng::GameObject* cell, eng::GameObject* view) { FillCell(cell, view); });
    }
    scrollPanel = root->Find("Root/BG/Scroll/Viewport/Content");
    listPanel = root->Find("Root/BG/Scroll/Viewport/Content/List");
    stepTemplate = root->Find("Root/BG/Scroll/Viewport/Content/List/Step");
    lineTemplate = root->Find("Root/BG/Scroll/Viewport/Content/List/Lines/Line");
    // The two templates stay hidden. stepTemplate supplies the row height and both supply the
    // parent for new objects, while the copies themselves are made from separate prefabs.
    if (stepTemplate) stepTemplate->SetActive(false);
    if (lineTemplate) lineTemplate->SetActive(false);
    if (eng::GameObject* panel = root->Find("Root/BG/Common/bgResearchUpgrade")) {
        upgradePanel = std::make_unique<ResearchUpgradePanel>(panel);
    }
}

void UpgradeTreeWindow::OnPreOpen() {
    // OnTabClick works from this stored lock state and does not ask UpgradeMgr again.
    for (UpgradeTreeBtnView& tab : btnList) tab.isLock = UpgradeMgr::Instance().TypeBtnLock(tab.type);
    RefreshCoin();
    Util::SetActiveExpend(scrollPanel, false);
}

void UpgradeTreeWindow::OnOpen() {
    Util::SetActiveExpend(scrollPanel, true);
    // isInit is true because the type equals curPageType here, and without it ChangePageType would
    // return before building any row.
    ChangePageType(curPageType, true);
}

void UpgradeTreeWindow::InitMsg() {
    Util::AddListener(btnClose, [this] {
        SoundMgr::Instance().PlaySound("click");
        CloseWindow();
    });
    Util::AddListener(btnAddResearchCoin, [this] {
        SoundMgr::Instance().PlaySound("click");
        CloseWindow();
        ShopWindow::OpenWindow(ShopPageType::ResearchCoin);
    });
    // A null research takes the closing path of OpenUpgradePanel, so the position does not matter.
    Util::AddListener(btnCloseUpgradePanel, [this] { OpenUpgradePanel({0, 0, 0}, nullptr); });
    for (UpgradeTreeBtnView& tab : btnList) {
        // The handlers keep a reference to the element inside btnList, so the vector must not grow
        // or be refilled while they are connected. Both buttons of a tab lead to the same handler,
        // which decides by isLock.
        Util::AddListener(tab.btn, [this, &tab] { OnTabClick(tab); });
        Util::AddListener(tab.btnUnActive, [this, &tab] { OnTabClick(tab); });
    }
    if (loopList) loopList->InitMsg();
    Send::RegisterMsg(SendType::ResearchCoinChange, BroadcastCallBack::Of<&UpgradeTreeWindow::OnCoinChange>(this));
    Send::RegisterMsg(SendType::ResearchRefresh, BroadcastCallBack::Of<&UpgradeTreeWindow::OnResearchRefresh>(this));
}

void UpgradeTreeWindow::ClearMsg() {
    for (eng::Button* b : {btnClose, btnAddResearchCoin, btnCloseUpgradePanel}) Util::RemoveListener(b);
    for (UpgradeTreeBtnView& tab : btnList) {
        Util::RemoveListener(tab.btn);
        Util::RemoveListener(tab.btnUnActive);
    }
    if (loopList) loopList->ClearMsg();
    // The method and object named here must be the same as in InitMsg for the registration to be
    // found.
    Send::UnregisterMsg(SendType::ResearchCoinChange, BroadcastCallBack::Of<&UpgradeTreeWindow::OnCoinChange>(this));
    Send::UnregisterMsg(SendType::ResearchRefresh, BroadcastCallBack::Of<&UpgradeTreeWindow::OnResearchRefresh>(this));
}

void UpgradeTreeWindow::RefreshCoin() {
    if (txtResearchCoin) txtResearchCoin->SetText(AcNumMgr::ACNum(UpgradeMgr::Instance().ResearchCoin(), false, 3));
}

void UpgradeTreeWindow::OnCoinChange(const Payload&) {
    RefreshCoin();
    if (upgradePanel) upgradePanel->Refresh();
}

// Refreshes the cells only; rows, lines and the detail panel stay as they are.
void UpgradeTreeWindow::OnResearchRefresh(const Payload&) {
    if (loopList) loopList->RefreshList(true);
}

// A locked tab does not change the page. It shows a tip in which the translated animal name
// replaces {0}.
void UpgradeTreeWindow::OnTabClick(UpgradeTreeBtnView& tab) {
    SoundMgr::Instance().PlaySound("click");
    if (!tab.isLock) {
        ChangePageType(tab.type, false);
        return;
    }
    std::string animal = RefLanguage::GetValue(std::string(EnumName(tab.type)));
    if (MsgTipWindow* tip = MsgTipWindow::Instance()) tip->ShowTip("Owning a {0} production line can be unlocked", {animal});
}

void UpgradeTreeWindow::ChangePageType(UpgradeType type, bool isInit) {
    // Clicking the tab already shown does nothing, which keeps the scroll position and any open
    // panel.
    if (type == curPageType && !isInit) return;
    curPageType = type;
    if (txtTitle) txtTitle->SetText(Upper(RefLanguage::GetValue(std::string(EnumName(type)))));
    // Rows follow the order in which each step first appears in the type list. Steps 1, 1, 2 give
    // two rows, the first with two researches. GetStepResearchCell uses step - 1 as the row index,
    // so the steps have to arrive as 1, 2, 3 without gaps.
    stepInfoDic.clear();
    for (UpgradeInfo* info : UpgradeMgr::Instance().GetTypeList(type)) {
        int step = info->refUpgrade->Step;
        auto it = std::find_if(stepInfoDic.begin(), stepInfoDic.end(), [step](auto& e) { return e.first == step; });
        if (it == stepInfoDic.end()) {
            stepInfoDic.push_back({step, {}});
            // push_back may move the storage and invalidate the iterator, so it is taken again.
            it = std::prev(stepInfoDic.end());
        }
        it->second.push_back(info);
    }
    for (const UpgradeTreeBtnView& tab : btnList) tab.Show(type);
    float h = stepTemplate ? stepTemplate->GetComponent<eng::RectTransform>()->sizeDelta.y : 200;
    for (size_t i = 0; i < stepInfoDic.size(); ++i) {
        // Row views are created on demand and reused by later pages, so the list only grows. If a
        // row can't be created there are fewer views than steps, which is why other methods check
        // both sizes.
        if (stepViewList.size() <= i) {
            eng::GameObject* row = UITemplate::Instantiate("ui/Prefab/UpgradeTreeStep", stepTemplate->parent());
            if (!row) break;
            stepViewList.push_back(std::make_unique<UpgradeTreeStepView>(row));
        }
        UpgradeTreeStepView& view = *stepViewList[i];
        // With a row height of 200 and a top offset of 30, row 0 goes to y -130 and row 1 to y
        // -330. The half height makes this the middle of a row whose pivot is centred.
        view.go->GetComponent<eng::RectTransform>()->SetAnchoredPosition(
            {0, -(h * 0.5f + h * static_cast<float>(i) + loopList->topOffset)});
        view.SetList(stepInfoDic[i].second, *loopList);
    }
    // Rows left over from a page with more steps are hidden, not destroyed.
    for (size_t i = stepInfoDic.size(); i < stepViewList.size(); ++i) stepViewList[i]->go->SetActive(false);
    // Three rows of 200 with offsets of 30 at both ends make the content 660 high.
    float height = loopList->topOffset + h * static_cast<float>(stepInfoDic.size()) + loopList->bottomOffset;
    if (auto* content = scrollPanel ? scrollPanel->GetComponent<eng::RectTransform>() : nullptr) {
        content->sizeDelta.y = height;
        content->SetAnchoredPosition({0, 0});
    }
    if (auto* list = listPanel ? listPanel->GetComponent<eng::RectTransform>() : nullptr) list->sizeDelta.y = 0;
    loopList->RefreshList(true);
    // Cleared before the closing call so that the panel no longer refers to a research of the page
    // being left.
    if (upgradePanel) upgradePanel->info = nullptr;
    OpenUpgradePanel({0, 0, 0}, nullptr);
    coDelay = CoDelegator::StartRoutine(CoLink(), "UpgradeTreeLinks");
}

eng::Routine UpgradeTreeWindow::CoLink() {
    co_await eng::NextFrame{};
    // The rows' layout has placed the cells: lines and visible cells follow them.
    if (auto* ui = eng::Runtime::Current().Get<eng::UISystem>()) ui->Layout();
    // This has to follow the layout pass, since RefreshLink reads the cells and also switches the
    // layout groups off.
    RefreshLink();
    if (loopList) loopList->RefreshList(false);
}

// Looks for the row that owns the cell; a negative index means the cell belongs to another row. A
// cell found in no row is left untouched.
void UpgradeTreeWindow::FillCell(eng::GameObject* cell, eng::GameObject* view) {
    for (auto& row : stepViewList) {
        int i = row->IndexOf(cell);
        if (i < 0) continue;
        auto* info = view->GetComponent<UpgradeTreeInfoView>();
        if (!info) {
            info = view->AddComponent<UpgradeTreeInfoView>();
            info->Init();
        }
        if (i < static_cast<int>(row->infoList.size())) info->SetData(row->infoList[i]);
        // The same view can be filled again, so the former handler goes first. Otherwise one click
        // could run twice or place the panel at the earlier cell.
        Util::RemoveListener(info->btn);
        Util::AddListener(info->btn, [this, info, cell] {
            SoundMgr::Instance().PlaySound("click");
            OpenUpgradePanel(PanelPoint(cell), info->info);
        });
        return;
    }
}

// Takes the cell's local position plus half its height and converts it to world space through the
// parent. A cell 120 high gives a point 60 above its position. Without a panel or its rects that
// top point is returned and no pivot is changed.
glm::vec3 UpgradeTreeWindow::PanelPoint(eng::GameObject* cell) {
    auto* r = cell->GetComponent<eng::RectTransform>();
    float half = r ? r->rect().h / 2 : 0;
    eng::Transform& parent = cell->parent()->transform();
    eng::Vec3 top = parent.TransformPoint(cell->transform().localPosition() + eng::Vec3(0, half, 0));
    if (!upgradePanel) return top;
    // The panel stands on the cell's top; near the window's top it hangs from the cell's bottom.
    eng::GameObject* area = upgradePanel->go->parent();
    auto* panelRect = upgradePanel->go->GetComponent<eng::RectTransform>();
    auto* areaRect = area ? area->GetComponent<eng::RectTransform>() : nullptr;
    if (!panelRect || !areaRect) return top;
    float topInArea = area->transform().InverseTransformPoint(top).y;
    // In an area 1000 high the limit is 490. A cell top at 300 with a panel 250 high would reach
    // 550, so the panel goes below the cell.
    bool below = topInArea + panelRect->sizeDelta.y > areaRect->rect().h / 2 - 10;
    // Pivot 0 puts the panel's bottom edge on the returned point, and pivot 1 its top edge. Point
    // and pivot must therefore be chosen together.
    panelRect->pivot.y = below ? 1.0f : 0.0f;
    return below ? parent.TransformPoint(cell->transform().localPosition() - eng::Vec3(0, half, 0)) : top;
}

void UpgradeTreeWindow::OpenUpgradePanel(glm::vec3 position, UpgradeInfo* info) {
    // Choosing the research already in the panel counts as closing it. The comparison is made
    // before Show, which receives the new research.
    bool show = info && (!upgradePanel || info != upgradePanel->info);
    Util::SetActiveExpend(btnCloseUpgradePanel ? btnCloseUpgradePanel->gameObject() : nullptr, show);
    if (upgradePanel) upgradePanel->Show(position, info);
}

// step counts from 1 and selects the row, while index is compared with the research's own Index
// and not with its place in the row. The result is null when the step has no row or no research
// matches.
eng::GameObject* UpgradeTreeWindow::GetStepResearchCell(int step, int index) {
    if (step < 1 || step > static_cast<int>(stepInfoDic.size()) || step > static_cast<int>(stepViewList.size())) {
        return nullptr;
    }
    UpgradeTreeStepView& row = *stepViewList[step - 1];
    for (size_t i = 0; i < row.infoList.size() && i < row.cellList.size(); ++i) {
        if (row.infoList[i]->refUpgrade->Index == index) return row.cellList[i];
    }
    return nullptr;
}

// Hands out the first hidden line and activates it at once, so the next call can't return the same
// one. The pool grows only when all lines are in use, and earlier pointers stay valid because the
// vector holds unique_ptrs.
UpgradeTreeLineView* UpgradeTreeWindow::GetLink() {
    for (auto& line : linePool) {
        if (!line->go->activeSelf()) {
            line->go->SetActive(true);
            return line.get();
        }
    }
    if (!lineTemplate) return nullptr;
    eng::GameObject* copy = UITemplate::Instantiate("ui/Prefab/UpgradeTreeLine", lineTemplate->parent());
    if (!copy) return nullptr;
    copy->SetActive(true);
    linePool.push_back(std::make_unique<UpgradeTreeLineView>(copy, lineThickness));
    return linePool.back().get();
}

void UpgradeTreeWindow::RefreshLink() {
    // Hiding all lines returns them to the pool for GetLink.
    for (auto& line : linePool) line->go->SetActive(false);
    for (size_t r = 1; r < stepInfoDic.size() && r < stepViewList.size(); ++r) {
        UpgradeTreeStepView& row = *stepViewList[r];
        // With its layout group off, a row's cells are no longer rearranged by the group after the
        // lines are drawn.
        if (row.layoutGroup) row.layoutGroup->SetEnabled(false);
        for (size_t i = 0; i < row.infoList.size() && i < row.cellList.size(); ++i) {
            // Each prerequisite gets its own line, so a research with two of them can have two
            // lines. One without a cell on this page is skipped.
            for (UpgradeInfo* pre : row.infoList[i]->conditionsList) {
                eng::GameObject* from = GetStepResearchCell(pre->refUpgrade->Step, pre->refUpgrade->Index);
                if (!from) continue;
                if (UpgradeTreeLineView* line = GetLink()) line->SetLink(from, row.cellList[i], lineThickness, 0, 0);
            }
        }
    }
}

int UpgradeTreeWindow::VisibleLineCount() const {
    return static_cast<int>(std::count_if(linePool.begin(), linePool.end(), [](auto& l) { return l->go->activeSelf(); }));
}
