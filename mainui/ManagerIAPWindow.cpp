/*
 * Presents a manager offer, with its orders, reward, remaining time and ways to obtain the card.
 * OpenWindow stores the offer and its card on the shared window instance, then asks WindowMgr to
 * open it. OnPreOpen draws the order rows and the rest from those fields, and a
 * TipManagerChallengeChange message repeats both steps while the window listens. Update rewrites
 * just the time text. InitCtrl must have run before drawing, because it creates the rows and looks
 * up the product data.
 */
#include "mainui/ManagerIAPWindow.h"

#include "economy/AcNumMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/CurrencyType.h"
#include "economy/ManagerCardMgr.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/bus/BroadcastCallBack.h"
#include "framework/util/Util.h"
#include "framework/window/WindowMgr.h"
#include "live/tip/TipManagerInfo.h"
#include "mainui/MsgTipWindow.h"
#include "platform/iap/IAPData.h"
#include "platform/iap/IAPManager.h"

void ManagerIAPWindow::OpenWindow(TipManagerInfo* offer) {
    ManagerIAPWindow* window = Instance();
    if (!window || !offer) return;
    // The offer and card are stored before the window is opened, since OnPreOpen draws from them.
    window->tipManagerInfo = offer;
    window->cardInfo = ManagerCardMgr::Instance().GetCardInfo(offer->CurID());
    WindowMgr::Instance().OpenWindow("ManagerIAPWindow");
}

void ManagerIAPWindow::InitCtrl() {
    eng::GameObject* root = gameObject();
    if (eng::GameObject* bg = root->Find("Root/BG")) rectBG = bg->GetComponent<eng::RectTransform>();
    btnClose = Util::GetChildControl<eng::Button>(root, "Root/BG/btnClose");
    challengeTr = root->Find("Root/BG/layout/Challenge");
    txtChallenge = Util::GetChildControl<eng::Text>(root, "Root/BG/layout/Challenge/txtChallenge");
    Util::SetText(txtChallenge, "Complete all orders to reveal the {0}", {"<color=#5B28E7>VIP CEO</color>"});
    // Makes one view per child of the list, in child order, so view k later shows order k. The
    // layout thus sets how many orders can be displayed.
    if (eng::GameObject* list = root->Find("Root/BG/layout/Challenge/List")) {
        for (int i = 0; i < list->childCount(); ++i)
            challengeViews.push_back(std::make_unique<ManagerIAPChallengeView>(list->GetChild(i)));
    }
    txtTime = Util::GetChildControl<eng::Text>(root, "Root/BG/layout/Challenge/txtTime");
    managerTr = root->Find("Root/BG/layout/Manager");
    const char* m = "Root/BG/layout/Manager/";
    // Joins the shared Manager prefix to a short path, so moving that branch of the layout means
    // changing one string.
    auto at = [m](const char* path) { return std::string(m) + path; };
    imgIcon = Util::GetChildControl<eng::Image>(root, at("bgCeo/iconCeo"));
    specialTr = root->Find(at("bgCeo/Special"));
    imgRewardIcon = Util::GetChildControl<eng::Image>(root, at("bgDiamond/txtDiamond/Image"));
    txtReward = Util::GetChildControl<eng::Text>(root, at("bgDiamond/txtDiamond"));
    btnIAP = Util::GetChildControl<eng::Button>(root, at("buttons/btnIAP"));
    txtIAPPrice = Util::GetChildControl<eng::Text>(root, at("buttons/btnIAP/Text"));
    useAD = root->Find(at("buttons/btnIAP/imgAD"));
    btnDiamond = Util::GetChildControl<eng::Button>(root, at("buttons/btnDiamond"));
    txtDiamondCost = Util::GetChildControl<eng::Text>(root, at("buttons/btnDiamond/Text"));
    txtOr = root->Find(at("txtOr"));
    // Looked up once and kept. If it is null, Refresh and OnIAPClick both return without doing
    // anything.
    iapData = IAPManager::GetTypeData(IAPRewardType::ManagerCard);
}

void ManagerIAPWindow::OnPreOpen() {
    RefreshChallenges();
    Refresh();
}

void ManagerIAPWindow::RefreshChallenges() {
    if (!tipManagerInfo || tipManagerInfo->managerType != TipManagerType::Mystery) return;
    // Loops over the rows and not the orders, so surplus rows receive null and hide. With 3 rows
    // and 2 orders, rows 0 and 1 are filled and row 2 is switched off. Orders beyond the last row
    // are not shown.
    for (size_t k = 0; k < challengeViews.size(); ++k) {
        TipManagerChallenge* challenge =
            k < tipManagerInfo->challengeList.size() ? tipManagerInfo->challengeList[k].get() : nullptr;
        challengeViews[k]->SetData(challenge);
    }
}

void ManagerIAPWindow::Refresh() {
    if (!tipManagerInfo || !iapData || !cardInfo) return;
    // Only a Mystery offer has the order list, the product button and the "or" label. Other types
    // leave the diamond button as the way to buy, and the background shrinks from 900 to 600 to
    // match.
    bool mystery = tipManagerInfo->managerType == TipManagerType::Mystery;
    Util::SetActiveExpend(challengeTr, mystery);
    Util::SetActiveExpend(btnIAP ? btnIAP->gameObject() : nullptr, mystery);
    Util::SetActiveExpend(txtOr, mystery);
    if (rectBG) rectBG->sizeDelta.y = mystery ? 900.f : 600.f;
    // The product button shows either a price or the video icon, never both, depending on the
    // global purchase mode.
    bool paid = IAPManager::iapType == IAPType::Purchase;
    Util::SetActiveExpend(txtIAPPrice ? txtIAPPrice->gameObject() : nullptr, paid);
    Util::SetActiveExpend(useAD, !paid);
    if (txtIAPPrice) txtIAPPrice->SetText(iapData->desc);
    if (txtDiamondCost) txtDiamondCost->SetText(AcNumMgr::ACNum(tipManagerInfo->GetCost(), false, 3));
    Util::SetSprite(imgRewardIcon, tipManagerInfo->reward.iconStr, "UI");
    if (txtReward) txtReward->SetText("+" + AcNumMgr::ACNum(tipManagerInfo->reward.value, false, 3));
    // Until the offer can be revealed, a generic portrait stands in for the card's own, so the
    // picture does not give the card away.
    bool revealed = tipManagerInfo->CanReveal();
    Util::SetActiveExpend(specialTr, revealed);
    Util::SetSprite(imgIcon, revealed ? cardInfo->refCard->IconStr : "charIconSpin", "UI");
    RefreshTime();
}

void ManagerIAPWindow::RefreshTime() {
    if (tipManagerInfo) Util::SetText(txtTime, "valid time:{0}", {tipManagerInfo->GetTime()});
}

void ManagerIAPWindow::Update() {
    // Adds up frame time and redraws once refreshTime is reached. With refreshTime at 1 and frames
    // of 0.3, the sum goes 0.3, 0.6, 0.9, 1.2, and the fourth call redraws. The extra 0.2 is
    // dropped by the reset, which merely delays the text a little.
    curTime += static_cast<float>(eng::Runtime::Current().clock().deltaTime());
    if (curTime < refreshTime) return;
    curTime = 0;
    RefreshTime();
}

void ManagerIAPWindow::OnIAPClick() {
    if (!iapData) return;
    // The purchase answers later through a callback, so the lambda holds a handle instead of a
    // bare this. The handle is resolved when the answer arrives, and a null result means no call
    // is made.
    eng::Ref<ManagerIAPWindow> self(this);
    IAPManager::Purchase(iapData->id, [self](bool success) {
        if (ManagerIAPWindow* window = self.get()) window->Callback(success);
    });
}

void ManagerIAPWindow::Callback(bool) {
    Send::SendMsg(SendType::ShowFlyCoin, {CurrencyType::Diamond, transform().position(), 10});
}

void ManagerIAPWindow::OnDiamondClick() {
    if (!tipManagerInfo) return;
    // A balance equal to the price is enough: at a cost of 100, 99 diamonds are refused and 100
    // pass. The refusal returns before GetManager, so the offer is not taken.
    if (CurrencyMgr::Instance().Diamond() < tipManagerInfo->GetCost()) {
        if (MsgTipWindow* toast = MsgTipWindow::Instance())
            toast->ShowTipWithWindow("ManagerIAPWindow", "Not much diamonds");
        return;
    }
    tipManagerInfo->GetManager(false);
    Send::SendMsg(SendType::ShowFlyCoin, {CurrencyType::Diamond, transform().position(), 10});
}

void ManagerIAPWindow::OnChallengeChange(const Payload&) {
    // A changed order can affect both its own row and whether the card is revealed, so the rows
    // and the rest of the window are both redrawn.
    RefreshChallenges();
    Refresh();
}

void ManagerIAPWindow::InitMsg() {
    Util::AddListener(btnClose, [this] { CloseWindow(); }, false);
    Util::AddListener(btnIAP, [this] { OnIAPClick(); }, false);
    Util::AddListener(btnDiamond, [this] { OnDiamondClick(); }, false);
    Send::RegisterMsg(SendType::TipManagerChallengeChange, BroadcastCallBack::Of<&ManagerIAPWindow::OnChallengeChange>(this));
}

void ManagerIAPWindow::ClearMsg() {
    for (eng::Button* button : {btnClose, btnIAP, btnDiamond}) Util::RemoveListener(button);
    // Names the same method and object as the registration in InitMsg. If one of the two lines
    // changes, the other must change with it.
    Send::UnregisterMsg(SendType::TipManagerChallengeChange,
                        BroadcastCallBack::Of<&ManagerIAPWindow::OnChallengeChange>(this));
}
