/*
 * Drives one buy button of the merge game, paid either with coins or by a rewarded video. Refresh
 * copies level, animal and price from the current factory to the button. OnClick checks for a free
 * floor, then buys directly or shows the video, whose success callback makes the purchase.
 */
#include "minigames/merge/AnimalBtnView.h"

#include "economy/AcNumMgr.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/refdata/RefLanguage.h"
#include "framework/util/ToolMgr.h"
#include "framework/util/Util.h"
#include "framework/views/ADIconProxy.h"
#include "minigames/merge/EventText.h"
#include "minigames/merge/EventAnimalView.h"
#include "minigames/merge/MergeGameMgr.h"
#include "platform/ads/TavoAdMgr.h"

namespace MergeGame {

namespace {
// Looked up on each use and not stored, because there may be no current factory; callers test for
// null.
FactoryInfo* Factory() { return MergeGameMgr::Instance().curFactoryInfo.get(); }
}  // namespace

AnimalBtnView::AnimalBtnView(eng::GameObject* object, AnimalBtnType type) : go(object), btnType(type) {
    if (!go) return;
    button = go->GetComponent<eng::Button>();
    imgCost = Util::GetChildControl<eng::Image>(go, "layout/Image");
    txtCost = Util::GetChildControl<eng::Text>(go, "layout/Text");
    txtLv = Util::GetChildControl<eng::Text>(go, "imgLv/Text");
    // Two button layouts are accepted, with the level under imgLv or bgLv.
    if (!txtLv) txtLv = Util::GetChildControl<eng::Text>(go, "bgLv/Text");
    Util::AddListener(button, [this] { OnClick(); }, true);
    ToolMgr::SetSprite(imgCost, type == AnimalBtnType::Normal ? "coinMerge@2x" : "ads06", "UI");
    if (type == AnimalBtnType::AD && imgCost) imgCost->gameObject()->AddComponent<ADIconProxy>()->adType = ADType::MGADAnimal;
    go->SetActive(true);
}

// Call before this view is destroyed: the click listener captures this.
void AnimalBtnView::Unbind() { Util::RemoveListener(button); }

void AnimalBtnView::Refresh() {
    FactoryInfo* factory = Factory();
    if (!factory || !go) return;
    int level = factory->GetAnimalLv(btnType == AnimalBtnType::AD);
    int id = MergeGameMgr::Instance().GetAnimalID(level);
    // The animal is rebuilt only when its id changes, not on each refresh.
    if (id != canBuyID) {
        canBuyID = id;
        ShowAnimal(true);
    }
    if (txtLv) txtLv->SetText(std::to_string(level));
    if (btnType == AnimalBtnType::AD) {
        cost = 0;
        if (txtCost) txtCost->SetText(RefLanguage::GetValue("Free"));
        // The video button stays hidden until AnimalLv is above 4.
        go->SetActive(factory->AnimalLv() > 4);
        return;
    }
    cost = factory->GetAnimalCost();
    if (txtCost) txtCost->SetText(AcNumMgr::ACNum(cost, false, 3));
}

void AnimalBtnView::ShowAnimal(bool show) {
    if (show) EventAnimalView::Show(go, AnimalType::Chicken, canBuyID);
}

void AnimalBtnView::OnClick() {
    FactoryInfo* factory = Factory();
    if (!factory) return;
    // Checked before the video too, so the player does not watch one with no room for the chicken.
    if (!factory->HasIdleFloor()) {
        EventText::Tip("No slot available");
        return;
    }
    if (btnType == AnimalBtnType::AD) {
        TavoAdMgr::Instance().ShowRewardAD(ADType::MGADAnimal, [this] { SuccessAD(); });
        return;
    }
    if (factory->CanBuy()) {
        factory->BuyAnimal(false);
    } else {
        EventText::Tip("Not much cash");
    }
}

void AnimalBtnView::SuccessAD() {
    // The factory is fetched again because it may be gone by the time the video ends.
    if (FactoryInfo* factory = Factory()) factory->BuyAnimal(true);
}

}  // namespace MergeGame
