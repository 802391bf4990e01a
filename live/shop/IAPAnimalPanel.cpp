/*
 * Builds one view per skin and hides the whole group when none of them is visible. Two ad-related
 * messages trigger the same Refresh as a direct call.
 */
#include "live/shop/IAPAnimalPanel.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/bus/Send.h"
#include "live/shop/IAPAnimalView.h"

IAPAnimalPanel::~IAPAnimalPanel() {
    // The bus may already be gone when the panel is destroyed at shutdown, so it is asked for
    // before use.
    if (!registered_ || !Send::HasInstance()) return;
    Send::UnregisterMsg(SendType::RemoveAd, BroadcastCallBack::Of<&IAPAnimalPanel::OnChange>(this));
    Send::UnregisterMsg(SendType::LimitNotAdMsg, BroadcastCallBack::Of<&IAPAnimalPanel::OnChange>(this));
}

void IAPAnimalPanel::Init() {
    rectTr = gameObject()->GetComponent<eng::RectTransform>();
    viewList.clear();
    for (int i = 1; i <= 5; ++i) {
        // Relies on the five enumerators being consecutive: i = 3 gives AmazingChicken1 + 2, which
        // is AmazingChicken3.
        auto type = static_cast<IAPRewardType>(static_cast<int>(IAPRewardType::AmazingChicken1) + i - 1);
        eng::GameObject* cell = gameObject()->Find("AmazingChicken" + std::to_string(i));
        viewList.push_back(std::make_unique<IAPAnimalView>(this, cell, type));
    }
    gameObject()->SetActive(true);
    // Init may run again and rebuild the views, but the subscription must be made only once.
    if (registered_) return;
    Send::RegisterMsg(SendType::RemoveAd, BroadcastCallBack::Of<&IAPAnimalPanel::OnChange>(this));
    Send::RegisterMsg(SendType::LimitNotAdMsg, BroadcastCallBack::Of<&IAPAnimalPanel::OnChange>(this));
    registered_ = true;
}

// A group whose every skin is hidden (no factory of theirs opened yet) would be a bare title.
void IAPAnimalPanel::Refresh() {
    bool any = false;
    for (auto& view : viewList) {
        // Refresh decides the cell's visibility, so it has to run before activeSelf is read.
        view->Refresh();
        any = any || (view->go && view->go->activeSelf());
    }
    gameObject()->SetActive(any);
}
