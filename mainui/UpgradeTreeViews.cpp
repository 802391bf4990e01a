/*
 * Fills the research tree's tabs, rows and cells from their data. A row keeps its placeholder
 * cells between calls and adds more through the loop list when needed, while a cell's content view
 * finds its controls in Init and is then filled by SetData.
 */
#include "mainui/UpgradeTreeViews.h"

#include "economy/AcNumMgr.h"
#include "economy/UpgradeInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/util/Util.h"
#include "framework/views/TavoUILoopList.h"

void UpgradeTreeBtnView::Show(UpgradeType page) const {
    // The inactive button shows on tabs other than the open page.
    Util::SetActiveExpend(btnUnActive ? btnUnActive->gameObject() : nullptr, type != page);
    Util::SetActiveExpend(imgIcon, !isLock);
    Util::SetActiveExpend(imgLock, isLock);
}

UpgradeTreeStepView::UpgradeTreeStepView(eng::GameObject* _go) : go(_go) {
    cellTemplate = go->Find("Research");
    layoutGroup = go->GetComponent<eng::HorizontalLayoutGroup>();
}

void UpgradeTreeStepView::SetList(const std::vector<UpgradeInfo*>& list, TavoUILoopList& loopList) {
    if (layoutGroup) layoutGroup->SetEnabled(true);
    infoList = list;
    glm::vec2 size(130, 160);
    if (auto* r = cellTemplate ? cellTemplate->GetComponent<eng::RectTransform>() : nullptr) size = r->sizeDelta;
    // Cells are added but never removed. If a row with five cells gets three infos, cells 3 and 4
    // are hidden below and kept for a longer list.
    while (cellList.size() < infoList.size()) {
        eng::GameObject* cell = loopList.AddCell(cellTemplate);
        cell->GetComponent<eng::RectTransform>()->sizeDelta = size;
        cellList.push_back(cell);
    }
    for (size_t i = 0; i < cellList.size(); ++i) cellList[i]->SetActive(i < infoList.size());
    go->SetActive(true);
}

// The result is also the index into infoList, as long as it is below that list's size; hidden
// surplus cells lie beyond it.
int UpgradeTreeStepView::IndexOf(eng::GameObject* cell) const {
    for (size_t i = 0; i < cellList.size(); ++i) {
        if (cellList[i] == cell) return static_cast<int>(i);
    }
    return -1;
}

// Must run before SetData, which writes to the controls found here; repeated calls return at once.
void UpgradeTreeInfoView::Init() {
    if (inited) return;
    inited = true;
    eng::GameObject* root = gameObject();
    bgCoin = root->Find("bgCoin");
    txtCost = Util::GetChildControl<eng::Text>(root, "bgCoin/txtCost");
    bgLv = root->Find("bgLv");
    txtLv = Util::GetChildControl<eng::Text>(root, "bgLv/txtLv");
    over = root->Find("bgLv/over");
    unactive = root->Find("unactive");
    icon = Util::GetChildControl<eng::Image>(root, "icon");
    btn = root->GetComponent<eng::Button>();
}

void UpgradeTreeInfoView::SetData(UpgradeInfo* _info) {
    // The icon is set only when the research changes, while the rest is refreshed on each call, so
    // passing the same info again updates price and level.
    if (_info != info && _info) Util::SetSprite(icon, _info->refUpgrade->Icon, "UI");
    info = _info;
    // A null info leaves the last content on display.
    if (!info) return;
    bool max = info->IsMax(), lock = info->IsLock;
    // The price shows only for research that is unlocked and below its maximum. At the maximum,
    // the over mark replaces the level text; since it sits inside bgLv, a lock hides it as well.
    Util::SetActiveExpend(bgCoin, !lock && !max);
    if (txtCost) txtCost->SetText(AcNumMgr::ACNum(info->GetCost(), false, 3));
    Util::SetActiveExpend(bgLv, !lock);
    Util::SetActiveExpend(txtLv ? txtLv->gameObject() : nullptr, !max);
    if (txtLv) txtLv->SetText(std::to_string(info->Lv()) + "/" + std::to_string(info->refUpgrade->Max));
    Util::SetActiveExpend(over, max);
    Util::SetActiveExpend(unactive, lock);
}
