/*
 * Shows one skin in the shop and takes it from purchase to placement on a floor. Refresh switches
 * between the buy button and the replace button according to the ownership held in
 * AmazingAnimalInfo. A successful purchase, a free move and a watched video all end in SuccessAD,
 * which leaves the shop and opens the skin window for this animal.
 */
#include "live/shop/IAPAnimalView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "farm/FarmBookMgr.h"
#include "framework/bus/Send.h"
#include "framework/sound/SoundMgr.h"
#include "framework/util/Util.h"
#include "live/notads/NotAdsMgr.h"
#include "live/shop/AnimalPreview.h"
#include "live/shop/ShopMgr.h"
#include "live/shop/SkinTipWindow.h"
#include "mainui/MsgTipWindow.h"
#include "mainui/NewChickenWindow.h"
#include "platform/ads/TavoAdMgr.h"
#include "platform/iap/IAPManager.h"

IAPAnimalView::IAPAnimalView(IAPAnimalPanel* panel, eng::GameObject* cell, IAPRewardType type)
    : animalPanel(panel), go(cell), rewardType(type) {
    animalInfo = ShopMgr::Instance().GetAnimalInfo(type);
    animalParent = go ? go->Find("BG/bg/AnimalParent") : nullptr;
    btnBuy = Util::GetChildControl<eng::Button>(go, "BG/btnBuy");
    txtDesc = Util::GetChildControl<eng::Text>(go, "BG/txtDesc");
    txtPrice = Util::GetChildControl<eng::Text>(go, "BG/btnBuy/txtCount");
    useAD = go ? go->Find("BG/btnBuy/imgAD") : nullptr;
    replaceTr = go ? go->Find("BG/Replace") : nullptr;
    btnReplace = Util::GetChildControl<eng::Button>(go, "BG/Replace/btnReplace");
    imgAD = go ? go->Find("BG/Replace/btnReplace/Image") : nullptr;
    // Each view takes its price text and product id from the AmazingChicken1 entry; rewardType is
    // what tells the purchase which skin is meant.
    iapData = IAPManager::GetTypeData(IAPRewardType::AmazingChicken1);
    uiObjDic[AnimalType::Chicken] = Util::GetChildControl<eng::Image>(go, "BG/bg/AnimalParent/UIObject3D_Chicken");
    uiObjDic[AnimalType::Cow] = Util::GetChildControl<eng::Image>(go, "BG/bg/AnimalParent/UIObject3D_Cow");
    uiObjDic[AnimalType::Sheep] = Util::GetChildControl<eng::Image>(go, "BG/bg/AnimalParent/UIObject3D_Sheep");
    Util::AddListener(btnBuy, [this] { OnBuyClick(); }, false);
    Util::AddListener(btnReplace, [this] { OnReplaceClick(); }, false);
}

void IAPAnimalView::Refresh() {
    if (!animalInfo || !go) return;
    if (iapData && txtPrice) txtPrice->SetText(iapData->desc);
    // A skin whose factory is not open yet is hidden completely. IAPAnimalPanel reads this active
    // state to decide whether the group is shown at all.
    bool shown = animalInfo->IsFactoryUnlock();
    go->SetActive(shown);
    if (!shown) return;
    Util::SetText(txtDesc, animalInfo->desc);
    // The buy button carries either the price or the video mark, never both, depending on how
    // purchases are set up.
    bool purchaseMode = IAPManager::iapType == IAPType::Purchase;
    if (txtPrice) txtPrice->gameObject()->SetActive(purchaseMode);
    if (useAD) useAD->SetActive(!purchaseMode);
    // Exactly one of the two actions is offered: buying until the skin is owned, replacing
    // afterwards.
    if (btnBuy) btnBuy->gameObject()->SetActive(!animalInfo->IsUnlock());
    if (replaceTr) replaceTr->SetActive(animalInfo->IsUnlock());
    if (imgAD) {
        // The mark shows only if all three hold: the free move is used up, ads cannot be skipped,
        // and this kind of reward ad has not been removed.
        bool video = !animalInfo->FreeReplace() && !NotAdsMgr::Instance().CanSkipAD() &&
                     !TavoAdMgr::Instance().IsRemoveRewardAD(ADType::ReplaceAniaml);
        imgAD->SetActive(video);
        // The label makes room for the video mark only while it shows.
        auto* label = btnReplace ? Util::GetChildControl<eng::RectTransform>(btnReplace->gameObject(), "Text") : nullptr;
        if (label) label->SetAnchoredPosition({video ? 16.0f : 0.0f, 2.0f});
    }
    // The cell holds an image for each animal, and only the one of this skin's type may stay on.
    for (auto& [type, image] : uiObjDic) {
        if (image) image->gameObject()->SetActive(type == animalInfo->animalType);
    }
    // Id 0 means the skin was not found in the table, so there is no variant to tint.
    if (animalInfo->animalID != 0) AnimalPreview::Show(uiObjDic[animalInfo->animalType], animalInfo->animalType, animalInfo->animalID);
}

void IAPAnimalView::OnBuyClick() {
    SoundMgr::Instance().PlaySound("click");
    if (!iapData) return;
    // The callback captures this view, so the view has to live until the purchase has reported
    // back.
    IAPManager::Purchase(iapData->id, rewardType, [this](bool ok) { Callback(ok); });
}

void IAPAnimalView::OnReplaceClick() {
    if (!animalInfo) return;
    // The free move goes straight on without an ad. The flag is not cleared here;
    // AmazingAnimalInfo::Replace does that once a floor is set.
    if (animalInfo->FreeReplace()) {
        SuccessAD();
        return;
    }
    TavoAdMgr::Instance().ShowRewardAD(ADType::ReplaceAniaml, [this] { SuccessAD(); });
}

void IAPAnimalView::Callback(bool success) {
    // Redraws on failure as well; only a success goes on to the book check and the window for the
    // new animal.
    Refresh();
    if (!success || !animalInfo) return;
    FarmBookMgr::Instance().CheckCanUnlock(animalInfo->animalType, animalInfo->animalID);
    // No floor is passed, as the skin has not been placed yet. SuccessAD is handed over as the
    // window's callback, so the placement step waits for that window.
    NewChickenWindow::ShowWindow(animalInfo->animalType, animalInfo->animalID, static_cast<FloorInfo*>(nullptr), [this] { SuccessAD(); });
}

void IAPAnimalView::SuccessAD() {
    // The shop is closed and the top bar and tip window are updated before the skin window opens,
    // which keeps that window last in the sequence.
    WindowMgr::Instance().CloseWindow("ShopWindow");
    Send::SendMsg(SendType::HideTopClose, {std::string("ShopWindow"), true});
    if (MsgTipWindow* tip = MsgTipWindow::Instance()) tip->ShowLastWindow(false, true);
    if (animalInfo) SkinTipWindow::OpenWindow(animalInfo);
}
