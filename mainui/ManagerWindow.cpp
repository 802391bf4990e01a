/*
 * Drives a scrolling list of manager cards and the block that hires a random one. InitCtrl finds
 * the controls and gathers the cards; each opening sorts them, adds missing cells and lets the
 * loop list fill cells with row views. infoList and cells run in parallel, so position i in one
 * belongs to position i in the other, and both row filling and scrolling rely on it. Messages
 * redraw parts of the window, and an unlock also scrolls to the new card.
 */
#include "mainui/ManagerWindow.h"

#include <algorithm>

#include "economy/AcNumMgr.h"
#include "economy/ManagerCardMgr.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/bus/BroadcastCallBack.h"
#include "framework/bus/PayloadRead.h"
#include "framework/sound/SoundMgr.h"
#include "framework/util/ToolMgr.h"
#include "framework/util/Util.h"
#include "framework/views/TavoUILoopList.h"
#include "mainui/ManagerCardView.h"
#include "mainui/ManagerInfoWindow.h"
#include "mainui/MsgTipWindow.h"
#include "platform/ads/TavoAdMgr.h"

void ManagerWindow::InitCtrl() {
    eng::GameObject* root = gameObject();
    btnClose = Util::GetChildControl<eng::Button>(root, "Root/BG/btnClose");
    scrollPanelRect = root->Find("Root/BG/CEOBG/Viewport/CEOS");
    cellTemplate = root->Find("Root/BG/CEOBG/Viewport/CEOS/CEO");
    // The template's own size replaces the default 620 x 200; OnPreOpen gives it to new cells and
    // works out the content height from it.
    if (auto* r = cellTemplate ? cellTemplate->GetComponent<eng::RectTransform>() : nullptr) viewScale = r->sizeDelta;
    if (cellTemplate) cellTemplate->SetActive(false);
    if (eng::GameObject* scroll = root->Find("Root/BG/CEOBG")) {
        circularScroll = Util::AddMissingComponent<TavoUILoopList>(scroll);
        circularScroll->entryTemplate = "ManagerCardRow";
        // The cell's place in cells picks the card, so the cell at place 4 shows infoList[4]. A
        // place past the last card leaves the view unfilled.
        circularScroll->Init([this](eng::GameObject* cell, eng::GameObject* view) {
            auto it = std::find(cells.begin(), cells.end(), cell);
            size_t i = static_cast<size_t>(it - cells.begin());
            if (i >= infoList.size()) return;
            auto* row = Util::AddMissingComponent<ManagerCardView>(view);
            row->Init();
            row->SetData(infoList[i]);
            // The list may hand in the same view again, so a row is remembered once; otherwise
            // ScrollToID would start its bounce twice.
            if (std::find(curShowViewList.begin(), curShowViewList.end(), row) == curShowViewList.end()) {
                curShowViewList.push_back(row);
            }
        });
    }
    // These are borrowed pointers: cardDic keeps the cards, and they must outlive this list.
    for (const auto& [index, card] : ManagerCardMgr::Instance().cardDic) infoList.push_back(card.get());
    hireRectTr = root->Find("Root/BG/hire");
    if (auto* r = hireRectTr ? hireRectTr->GetComponent<eng::RectTransform>() : nullptr) defaultHirePos = r->anchoredPosition();
    btnHire = Util::GetChildControl<eng::Button>(root, "Root/BG/hire/btnHire");
    txtHireCost = Util::GetChildControl<eng::Text>(root, "Root/BG/hire/btnHire/txtCount");
    imgMask = root->Find("Root/mask");
}

// Owned cards come before the rest, and within each group a lower Index comes first: owned 5,
// locked 1, owned 2 becomes 2, 5, 1.
void ManagerWindow::SortList(std::vector<ManagerCardInfo*>& list) {
    std::stable_sort(list.begin(), list.end(), [](const ManagerCardInfo* a, const ManagerCardInfo* b) {
        if (a->IsOwned() != b->IsOwned()) return a->IsOwned();
        return a->Index() < b->Index();
    });
}

void ManagerWindow::OnPreOpen() {
    if (auto* r = scrollPanelRect ? scrollPanelRect->GetComponent<eng::RectTransform>() : nullptr) r->SetAnchoredPosition({0, 0});
    Util::SetActiveExpend(imgMask, false);
    // Sorting happens here and not in Refresh, so a card unlocked while the window is open keeps
    // its place until the next opening.
    SortList(infoList);
    // Cells are kept between openings, so this adds just the shortfall.
    while (cells.size() < infoList.size() && circularScroll) {
        eng::GameObject* cell = circularScroll->AddCell(cellTemplate);
        cell->GetComponent<eng::RectTransform>()->sizeDelta = viewScale;
        cells.push_back(cell);
    }
    if (auto* content = scrollPanelRect ? scrollPanelRect->GetComponent<eng::RectTransform>() : nullptr) {
        // Each row takes its height plus the gap, with 20 more at the end: five rows of 200 with
        // spacing 12 give 5 * 212 + 20 = 1080.
        content->sizeDelta.y = (viewScale.y + spacing) * static_cast<float>(infoList.size()) + 20;
    }
    if (circularScroll) circularScroll->RefreshAfterLayout([this] { Refresh(); });
    PlaceHire();
}

void ManagerWindow::OnOpen() {
    Send::SendMsg(SendType::ShowTopClose, {std::string("ManagerWindow")});
    Refresh();  // the opening scale is over: the rows' places are final
}

// Starts from the stored position each time, so repeated banner messages replace the shift instead
// of adding to it.
void ManagerWindow::PlaceHire() {
    if (auto* r = hireRectTr ? hireRectTr->GetComponent<eng::RectTransform>() : nullptr) {
        r->SetAnchoredPosition(defaultHirePos + glm::vec2(0, TavoAdMgr::Instance().GetBannerHeight()));
    }
}

void ManagerWindow::Refresh() {
    if (circularScroll) circularScroll->RefreshList(true);
    ManagerCardMgr& cards = ManagerCardMgr::Instance();
    Util::SetActiveExpend(hireRectTr, cards.HasMgrCardLock());
    if (txtHireCost) txtHireCost->SetText(AcNumMgr::ACNum(cards.GetHireCost(), false, 3));
}

void ManagerWindow::OnHireClick() {
    SoundMgr::Instance().PlaySound("click");
    ManagerCardMgr& cards = ManagerCardMgr::Instance();
    if (!cards.CanHire()) {
        // The toast compares this exact key to decide on opening the shop, and uses the window
        // name to close this window then.
        if (MsgTipWindow* tip = MsgTipWindow::Instance()) tip->ShowTipWithWindow("ManagerWindow", "Not much diamonds");
        return;
    }
    if (ManagerCardInfo* card = cards.RandomHire()) ManagerInfoWindow::OpenWindow(card, false, true);
}

void ManagerWindow::OnUnlock(const Payload& payload) {
    Refresh();
    ScrollToID(PayloadValue<int>(payload, 0, "MgrCardUnlock"));
}

void ManagerWindow::ScrollToID(int index) {
    ManagerCardInfo* card = ManagerCardMgr::Instance().GetCardInfo(index);
    if (!card) return;
    auto it = std::find(infoList.begin(), infoList.end(), card);
    if (it == infoList.end() || !scrollPanelRect) return;
    float i = static_cast<float>(it - infoList.begin());
    if (auto* scroll = circularScroll ? circularScroll->scrollRect : nullptr) scroll->StopMovement();
    Util::SetActiveExpend(imgMask, true);
    auto* content = scrollPanelRect->GetComponent<eng::RectTransform>();
    float from = content->anchoredPosition().y;
    // The offset is the height of the rows above the card: place 3 with rows of 200 gives 212 * 3
    // = 636.
    float to = (viewScale.y + spacing) * i;
    // An unlock during a running scroll drops the earlier one, so two tweens never move the
    // content at once. The new sequence then takes over hiding the mask.
    scrollTween.Kill();
    eng::Sequence sequence;
    sequence.Append(eng::Tween::Value(from, to, 0.5f, [this, content](float y) {
        content->SetAnchoredPosition({content->anchoredPosition().x, y});
        if (circularScroll) circularScroll->RefreshList(false);
    }));
    sequence.AppendCallback([this, card] {
        // Rows are matched by the card they hold, as a view's position in this list says nothing
        // about its cell.
        for (ManagerCardView* row : curShowViewList) {
            if (row->info != card || !row->bgTr) continue;
            eng::Sequence bounce;
            bounce.Append(eng::Tween::Scale(row->bgTr->transform(), 0.9f, 0.25f));
            bounce.Append(eng::Tween::Scale(row->bgTr->transform(), 1.0f, 0.25f));
            bounce.SetLink(row->bgTr);
        }
    });
    // An empty tween used as a wait: it covers the two 0.25 s bounce steps, so the mask stays up
    // for about one second in all.
    sequence.Append(eng::Tween::Value(0, 1, 0.5f, [](float) {}));
    sequence.AppendCallback([this] { Util::SetActiveExpend(imgMask, false); });
    sequence.SetLink(gameObject());
    scrollTween = sequence;
}

void ManagerWindow::InitMsg() {
    Util::AddListener(btnHire, [this] { OnHireClick(); });
    Util::AddListener(btnClose, [this] {
        SoundMgr::Instance().PlaySound("click");
        CloseWindow();
    });
    if (circularScroll) circularScroll->InitMsg();
    Send::RegisterMsg(SendType::DiamondChange, BroadcastCallBack::Of<&ManagerWindow::OnChange>(this));
    Send::RegisterMsg(SendType::MgrCardUpgrade, BroadcastCallBack::Of<&ManagerWindow::OnChange>(this));
    Send::RegisterMsg(SendType::MgrCardUnlock, BroadcastCallBack::Of<&ManagerWindow::OnUnlock>(this));
    Send::RegisterMsg(SendType::OnBannerShow, BroadcastCallBack::Of<&ManagerWindow::OnBanner>(this));
}

// Must mirror InitMsg message for message, or a closed window could still be called.
void ManagerWindow::ClearMsg() {
    Util::RemoveListener(btnHire);
    Util::RemoveListener(btnClose);
    if (circularScroll) circularScroll->ClearMsg();
    Send::UnregisterMsg(SendType::DiamondChange, BroadcastCallBack::Of<&ManagerWindow::OnChange>(this));
    Send::UnregisterMsg(SendType::MgrCardUpgrade, BroadcastCallBack::Of<&ManagerWindow::OnChange>(this));
    Send::UnregisterMsg(SendType::MgrCardUnlock, BroadcastCallBack::Of<&ManagerWindow::OnUnlock>(this));
    Send::UnregisterMsg(SendType::OnBannerShow, BroadcastCallBack::Of<&ManagerWindow::OnBanner>(this));
}
