/*
 * Runs the collection book: it slides the book in and out, switches animals and turns pages.
 * InitCtrl finds the controls and builds the tabs and cells, OnOpen resets the view, and InitMsg
 * and ClearMsg add and remove the listeners. The selected animal picks a group, the group and cell
 * count give the number of pages, and Refresh fills the cells from the current page. While a page
 * slides, inMove blocks page buttons, tabs and cells.
 */
#include "farm/book/FarmBookPanel.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "farm/FarmBookGroup.h"
#include "farm/FarmBookMgr.h"
#include "framework/bus/Send.h"
#include "framework/sound/SoundMgr.h"
#include "framework/util/Util.h"

void FarmBookPanel::InitCtrl() {
    eng::GameObject* root = gameObject();
    bookBg = root->GetComponent<eng::RectTransform>();
    // The closed position is read from the layout once, and ShowBook measures both of its targets
    // from it.
    if (bookBg) defaultBGPos = bookBg->anchoredPosition();
    btnBook = Util::GetChildControl<eng::Button>(root, "iconBg");
    tipTr = root->Find("iconBg/tip");
    txtTip = Util::GetChildControl<eng::Text>(root, "iconBg/tip/Text");
    if (eng::GameObject* tabs = root->Find("btnAnimals")) {
        for (int i = 0; i < tabs->childCount(); ++i) {
            // The tab's place decides its animal: the first child gets enum value 1, so the order
            // in the layout must follow the enum.
            btnList.push_back(std::make_unique<FarmBookBtn>(this, tabs->GetChild(i), static_cast<AnimalType>(i + 1)));
        }
    }
    btnPre = Util::GetChildControl<eng::Button>(root, "animalsBg/btnPrevious");
    btnNext = Util::GetChildControl<eng::Button>(root, "animalsBg/btnNext");
    viewParent = root->Find("animalsBg/animals");
    for (int i = 0; viewParent && i < viewParent->childCount(); ++i) {
        viewList.push_back(std::make_unique<FarmBookView>(this, viewParent->GetChild(i)));
    }
    btnClose = Util::GetChildControl<eng::Button>(root, "btnClose");
}

void FarmBookPanel::OnOpen() {
    // A slide cut short never reaches the step that clears inMove, so the flag, the tween and the
    // strip's position are reset together.
    inMove = false;
    pageTween.Kill();
    SetPageX(0);
    // This has to come before Refresh, which reads the group and page chosen here.
    RefreshGroup();
    ShowBook(false, false);
    Refresh();
    RefreshTabs();
}

void FarmBookPanel::InitMsg() {
    Send::RegisterMsg(SendType::FarmBookUnlock, BroadcastCallBack::Of<&FarmBookPanel::Refresh>(this));
    Util::AddListener(btnBook, [this] {
        SoundMgr::Instance().PlaySound("click");
        // Tapping the book button marks new entries as seen; the Refresh that follows hides the
        // badge.
        FarmBookMgr::Instance().CanUnlockCount = 0;
        Refresh();
        ShowBook(!showBook, true);
    }, false);
    Util::AddListener(btnClose, [this] {
        SoundMgr::Instance().PlaySound("click");
        ShowBook(false, true);
    }, false);
    Util::AddListener(btnPre, [this] {
        if (inMove) return;
        SoundMgr::Instance().PlaySound("click");
        // Pages wrap round: going back from page 1 leads to the last page.
        if (--curPage < 1) curPage = maxPage;
        MovePage(1);
    }, false);
    Util::AddListener(btnNext, [this] {
        if (inMove) return;
        SoundMgr::Instance().PlaySound("click");
        if (++curPage > maxPage) curPage = 1;
        MovePage(-1);
    }, false);
    for (auto& tab : btnList) tab->Bind();
    for (auto& view : viewList) view->Bind();
}

void FarmBookPanel::ClearMsg() {
    Send::UnregisterMsg(SendType::FarmBookUnlock, BroadcastCallBack::Of<&FarmBookPanel::Refresh>(this));
    for (eng::Button* b : {btnBook, btnClose, btnPre, btnNext}) Util::RemoveListener(b);
    for (auto& tab : btnList) tab->Unbind();
    for (auto& view : viewList) view->Unbind();
}

void FarmBookPanel::ChangeAnimal(AnimalType type) {
    curAnimal = type;
    RefreshGroup();
    RefreshTabs();
    Refresh();
}

void FarmBookPanel::RefreshGroup() {
    curGroup = FarmBookMgr::Instance().GetGroup(curAnimal);
    curPage = 1;
    // At least 1, so a layout without cells does not divide by zero.
    int cells = std::max(1, cellsPerPage());
    // Rounds up so a part-filled page counts: 10 entries in cells of 4 give (10 + 3) / 4 = 3
    // pages.
    if (curGroup) maxPage = std::max(1, (curGroup->maxCount + cells - 1) / cells);
}

void FarmBookPanel::Refresh(const Payload&) {
    int badge = FarmBookMgr::Instance().CanUnlockCount;
    if (tipTr) tipTr->SetActive(badge > 0);
    if (txtTip) txtTip->SetText(std::to_string(badge));
    if (!curGroup) return;
    // With 4 cells, page 2 starts at slot 4 and covers slots 4 to 7; cells past the end of the
    // list are hidden.
    int first = (curPage - 1) * cellsPerPage();
    for (int i = 0; i < cellsPerPage(); ++i) {
        size_t slot = static_cast<size_t>(first + i);
        if (slot < curGroup->infoList.size()) {
            viewList[static_cast<size_t>(i)]->SetData(curGroup->infoList[slot].get());
        } else {
            viewList[static_cast<size_t>(i)]->go->SetActive(false);
        }
    }
}

void FarmBookPanel::RefreshTabs() {
    for (auto& tab : btnList) tab->Refresh();
}

void FarmBookPanel::ShowBook(bool show, bool anim) {
    showBook = show;
    if (btnClose) btnClose->gameObject()->SetActive(show);
    if (!bookBg) return;
    glm::vec2 target = defaultBGPos + (show ? offsetBGPos : glm::vec2(0.0f));
    // A slide still running would fight the new one over the same position. The new tween starts
    // from wherever the book is now.
    bookTween.Kill();
    if (!anim) {
        bookBg->SetAnchoredPosition(target);
        if (viewParent) viewParent->SetActive(show);
        return;
    }
    // Entries are switched on before the book slides open and off only after it has slid shut, so
    // they stay visible throughout the movement.
    if (show && viewParent) viewParent->SetActive(true);
    eng::RectTransform* rt = bookBg;
    bookTween = eng::Tween::To<glm::vec2>([rt] { return rt->anchoredPosition(); },
                                          [rt](const glm::vec2& p) { rt->SetAnchoredPosition(p); }, target, moveTime)
                    .SetEase(eng::Ease::Linear)
                    .OnComplete([this, show] {
                        if (!show && viewParent) viewParent->SetActive(false);
                    });
}

float FarmBookPanel::PageX() const {
    auto* rt = viewParent ? viewParent->GetComponent<eng::RectTransform>() : nullptr;
    return rt ? rt->anchoredPosition().x : 0.0f;
}

void FarmBookPanel::SetPageX(float x) {
    auto* rt = viewParent ? viewParent->GetComponent<eng::RectTransform>() : nullptr;
    if (!rt) return;
    glm::vec2 p = rt->anchoredPosition();
    rt->SetAnchoredPosition({x, p.y});
}

// Turns the page in two slides. For offset 1 the strip goes to x 750, jumps to -750, is refilled
// there and slides back to 0; offset -1 mirrors this. The caller changes curPage first, but the
// cells keep the old page until the refill.
void FarmBookPanel::MovePage(int offset) {
    inMove = true;
    float out = offsetX * static_cast<float>(offset);
    auto slide = [this](float to) {
        return eng::Tween::To<float>([this] { return PageX(); }, [this](const float& x) { SetPageX(x); }, to, pageTime)
            .SetEase(eng::Ease::Linear);
    };
    pageTween.Kill();
    // slide is copied into the callback because the local is gone by the time the first half ends.
    pageTween = slide(out).OnComplete([this, out, slide] {
        SetPageX(-out);
        Refresh();
        // Input is released only after the second half, about 0.4 seconds after the tap.
        pageTween = slide(0).OnComplete([this] { inMove = false; });
    });
}
