/*
 * Common part of the shop cells: it finds the controls, holds the bound item and handles the buy
 * click. Init must run before SetData, which in this class only stores the item and shows the
 * cell; derived classes fill in the labels.
 */
#include "live/shop/GroupItemView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/refdata/RefShop.h"
#include "framework/util/Util.h"
#include "live/shop/ShopItemInfo.h"
#include "mainui/MsgTipWindow.h"

void GroupItemView::Init(eng::GameObject* cell) {
    go = cell;
    txtTitle = Util::GetChildControl<eng::Text>(go, "BG/txtCount");
    imgIcon = Util::GetChildControl<eng::Image>(go, "BG/bg/icon (1)");
    txtMul = Util::GetChildControl<eng::Text>(go, "BG/bg/txtMul");
    button = Util::GetChildControl<eng::Button>(go, "BG/btnBuy");
    txtCost = Util::GetChildControl<eng::Text>(go, "BG/btnBuy/txtCount");
    useAD = go ? go->Find("BG/btnBuy/imgAD") : nullptr;
    // The video mark starts hidden, and nothing in this base class turns it on.
    if (useAD) useAD->SetActive(false);
    Util::AddListener(button, [this] { OnClick(); }, true);
}

void GroupItemView::SetData(ShopItemInfo* _info) {
    info = _info;
    if (go) go->SetActive(true);
}

void GroupItemView::Clear() {
    // Only hides the cell; the item stays bound until the next SetData.
    if (go) go->SetActive(false);
}

void GroupItemView::ShowPrice() {
    if (txtCost && info) txtCost->SetText(std::to_string(info->refShop->Param));
}

void GroupItemView::OnClick() {
    if (!info) return;
    if (info->CanUnLock()) {
        info->UnLock();
        return;
    }
    // The toast speaks of diamonds, so an item with another kind of unlock fails silently.
    if (info->refShop->UnLockType != UnLockType::Diamond) return;
    if (MsgTipWindow* tip = MsgTipWindow::Instance()) tip->ShowTip("Not much diamonds");
}
