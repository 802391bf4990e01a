/*
 * Fills the milestone group from the package list of ShopMgr, reusing views between refreshes.
 * RefreshList counts the running offers in curShowCount and CheckShow reads that count, so a
 * refresh has to come first for the group to appear.
 */
#include "live/shop/IAPMilestoneOfferPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/window/UITemplate.h"
#include "live/season/SeasonMgr.h"
#include "live/shop/IAPMilestoneOfferView.h"
#include "live/shop/ShopMgr.h"

void IAPMilestoneOfferPanel::Init() {
    rectTr = gameObject()->GetComponent<eng::RectTransform>();
    viewTemplate = gameObject()->Find("view");
    if (viewTemplate) viewTemplate->SetActive(false);
    gameObject()->SetActive(true);
}

void IAPMilestoneOfferPanel::RefreshList() {
    curShowCount = 0;
    for (auto& package : ShopMgr::Instance().milestoneList) {
        if (package->PackageID() == 0) continue;
        // Indexing by shown offers leaves no gap for skipped packages: with IDs 0, 5 and 7,
        // package 5 takes view 0 and package 7 takes view 1.
        if (curShowCount >= static_cast<int>(viewList.size())) {
            eng::GameObject* parent = viewTemplate ? viewTemplate->parent() : gameObject();
            eng::GameObject* clone = UITemplate::InstantiateChild(windowTemplate, viewPath, parent);
            if (!clone) return;
            auto* view = clone->AddComponent<IAPMilestoneOfferView>();
            view->Init();
            viewList.push_back(view);
        }
        IAPMilestoneOfferView* view = viewList[curShowCount];
        view->SetData(package.get());
        view->Refresh();
        ++curShowCount;
    }
    // Views left from a longer list drop their package.
    for (size_t i = curShowCount; i < viewList.size(); ++i) viewList[i]->ClearData();
}

void IAPMilestoneOfferPanel::CheckShow() {
    gameObject()->SetActive(SeasonMgr::Instance().IsNewFeatureEnable() && curShowCount > 0);
}
