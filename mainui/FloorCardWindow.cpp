/*
 * Runs a two-stage pick over the cards of one FloorCardInfo: a tap in the first stage draws a
 * card, and the second stage shows it in selectView beside the others until it is claimed. The
 * views point to the card data instead of copying it, so a card turned in one place is turned
 * wherever it is shown. curStep picks the visible stage, and a change of step or data needs a
 * Refresh to appear.
 */
#include "mainui/FloorCardWindow.h"

#include "economy/FloorCardInfo.h"
#include "economy/FloorCardMgr.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/sound/SoundMgr.h"
#include "framework/util/Util.h"
#include "framework/window/WindowMgr.h"
#include "platform/PlatformManager.h"
#include "platform/ads/TavoAdMgr.h"

void FloorCardWindow::OpenWindow(int floorID, std::function<void(bool)> action) {
    FloorCardWindow* window = Instance();
    if (window && WindowMgr::Instance().IsOpen("FloorCardWindow")) return;  // the first pick goes on
    FloorCardInfo* info = FloorCardMgr::Instance().GetInfo(floorID);
    // A missing window is answered with false as well, so the caller's continuation is not left
    // waiting for a pick that cannot be shown.
    if (!window || !info || !info->canGetCard) {
        if (action) action(false);
        return;
    }
    window->callbackAction = std::move(action);
    window->cardInfo = info;
    info->CheckCanUseCardID();
    WindowMgr::Instance().OpenWindow("FloorCardWindow");
}

void FloorCardWindow::InitCtrl() {
    eng::GameObject* root = gameObject();
    stage1 = root->Find("Root/cardStage01");
    stage2 = root->Find("Root/cardStage02");
    // Makes one view per child, so the layout decides how many cards a stage has. The unique_ptr
    // keeps a view's address fixed, which the listeners in InitMsg need because they capture it.
    auto views = [](eng::GameObject* cards, CardStepType type, std::vector<std::unique_ptr<FloorCardView>>& out) {
        if (!cards) return;
        for (int i = 0; i < cards->childCount(); ++i) out.push_back(std::make_unique<FloorCardView>(cards->GetChild(i), type));
    };
    views(root->Find("Root/cardStage01/cards"), CardStepType::Random, view1List);
    views(root->Find("Root/cardStage02/cards"), CardStepType::Claim, view2List);
    if (eng::GameObject* card = root->Find("Root/cardStage02/card")) {
        selectView = std::make_unique<FloorCardView>(card, CardStepType::Claim);
    }
    btnClaim = Util::GetChildControl<eng::Button>(root, "Root/cardStage02/BtnLayout/btnClaim");
    btnAd = Util::GetChildControl<eng::Button>(root, "Root/cardStage02/BtnLayout/btnAds");
}

std::vector<FloorCardView*> FloorCardWindow::AllViews() {
    std::vector<FloorCardView*> out;
    for (auto& v : view1List) out.push_back(v.get());
    for (auto& v : view2List) out.push_back(v.get());
    if (selectView) out.push_back(selectView.get());
    return out;
}

void FloorCardWindow::OnPreOpen() {
    hasWatchAD = false;
    curStep = CardStepType::Random;
    // An empty first-stage view is what SelectCard takes as a card still to be drawn, so data from
    // an earlier pick has to go.
    for (FloorCardView* view : AllViews()) view->SetData(nullptr);
    Refresh();
}

void FloorCardWindow::Refresh() {
    // The stages are switched before the views refresh, because FloorCardView fills in text and
    // model only on active cards.
    Util::SetActiveExpend(stage1, curStep == CardStepType::Random);
    Util::SetActiveExpend(stage2, curStep == CardStepType::Claim);
    for (FloorCardView* view : AllViews()) view->Refresh(cardInfo);
    Util::SetActiveExpend(btnAd ? btnAd->gameObject() : nullptr, cardInfo && cardInfo->CanPickAgain());
}

void FloorCardWindow::SetStage2() {
    size_t k = 0;
    for (FloorCardData& data : cardInfo->cardList) {
        // The chosen card is told apart by address, so selectView must point into cardList and be
        // set before this runs. The rest fill view2List in list order until it is full.
        if (&data == selectView->floorCardData) continue;
        if (k < view2List.size()) view2List[k++]->SetData(&data);
    }
}

void FloorCardWindow::SelectCard(FloorCardView& view) {
    // selectView has a click listener too; a tap on it ends here, as it already is the choice.
    if (&view == selectView.get() || !cardInfo) return;
    if (view.type == CardStepType::Random && !view.floorCardData) {
        FloorCardData* card = cardInfo->RandomCard();
        if (card) {
            curStep = CardStepType::Claim;
            // The tapped view keeps the card as well, so when OnAD returns to the first stage it
            // shows as taken and cannot draw a second one.
            view.SetData(card);
            selectView->SetData(card);
            SetStage2();
        }
    } else if (view.type == CardStepType::Random || (view.floorCardData && view.floorCardData->open)) {
        // The earlier choice goes back among the others: with A chosen and B, C, D beside it, a
        // tap on an open C leaves C chosen and A, B, D beside it.
        selectView->SetData(view.floorCardData);
        SetStage2();
    } else if (view.floorCardData) {
        return;  // a face-down card of the chosen stage
    }
    Refresh();
}

void FloorCardWindow::OnClaim() {
    SoundMgr::Instance().PlaySound("click");
    if (!selectView || !selectView->floorCardData || !cardInfo) return;
    cardInfo->Use(*selectView->floorCardData);
    auto action = std::move(callbackAction);
    callbackAction = nullptr;
    if (action) action(hasWatchAD);
    CloseWindow();
}

void FloorCardWindow::OnAD() {
    SoundMgr::Instance().PlaySound("click");
    TavoAdMgr::Instance().ShowRewardAD(ADType::FloorCard, [this] {
        // Stays set until the next OnPreOpen, so the claim reports true to the continuation
        // whichever card is taken in the end.
        hasWatchAD = true;
        curStep = CardStepType::Random;
        Refresh();
    });
}

void FloorCardWindow::OnClose() { PlatformManager::Instance().showAd("pickCard"); }

void FloorCardWindow::InitMsg() {
    for (FloorCardView* view : AllViews()) {
        Util::AddListener(view->btnClick, [this, view] {
            SoundMgr::Instance().PlaySound("click");
            SelectCard(*view);
        }, true);
    }
    Util::AddListener(btnClaim, [this] { OnClaim(); }, true);
    Util::AddListener(btnAd, [this] { OnAD(); }, true);
}

void FloorCardWindow::ClearMsg() {
    for (FloorCardView* view : AllViews()) Util::RemoveListener(view->btnClick);
    Util::RemoveListener(btnClaim);
    Util::RemoveListener(btnAd);
}
