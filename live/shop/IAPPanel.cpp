#include "live/shop/IAPPanel.h"

#include "engine/scene/GameObject.h"
#include "live/shop/IAPView.h"
#include "live/shop/ShopMgr.h"
#include "platform/iap/IAPManager.h"

void IAPPanel::RefreshList() {
    if (!ShopMgr::IsIAPEnable()) {
        gameObject()->SetActive(false);
        return;
    }
    const auto& list = IAPManager::IAPList;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].rewardType != IAPManager::Diamond) continue;
        // Cells follow catalogue positions: the diamond packs come first.
        // The catalogue is rebuilt with each main state, so the product is taken afresh.
        auto& view = static_cast<IAPView&>(CellAt<IAPView>(i));
        view.SetIAPData(&list[i]);
        view.Refresh();
    }
    gameObject()->SetActive(true);
}
