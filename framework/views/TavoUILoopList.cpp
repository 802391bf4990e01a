/*
 * A scrolling list that gives views only to cells near the visible area. Cells are light holders
 * kept in cellList, while the views are pooled in entryViews and move between them. Dragging or a
 * finished layout leads to RefreshList, which releases views from cells out of range and fills
 * those in range. Init must run before InitMsg, which needs the scroll rect.
 */
#include "framework/views/TavoUILoopList.h"

#include "engine/routine/Routine.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UISystem.h"
#include "framework/startup/CoDelegator.h"
#include "framework/window/UITemplate.h"

TavoUILoopListCellView::TavoUILoopListCellView(eng::GameObject* _cell, bool setPos) : cell(_cell) {
    if (!setPos) return;
    cell->transform().SetLocalPosition(eng::Vec3(0.0f));
    cell->transform().SetLocalScale(eng::Vec3(1.0f));
}

void TavoUILoopListCellView::SetChild(eng::GameObject* view) {
    if (!view) return;
    child = view;
    view->SetParent(cell, false);
    if (auto* rect = view->GetComponent<eng::RectTransform>()) rect->SetAnchoredPosition({0, 0});
    view->transform().SetLocalPosition(eng::Vec3(0.0f));
    view->SetActive(true);
}

// Deactivating the view is what returns it to the pool, as FreeView looks for inactive ones. The
// pointer must go too, or two cells could hold the same view.
void TavoUILoopListCellView::Clear() {
    if (!child) return;
    child->SetActive(false);
    child = nullptr;
}

void TavoUILoopList::Init(UpdateAction _updateAction) {
    scrollRect = gameObject()->GetComponent<eng::ScrollRect>();
    if (auto* rect = gameObject()->GetComponent<eng::RectTransform>()) srSize = rect->rect().size();
    updateAction = std::move(_updateAction);
}

void TavoUILoopList::InitMsg(std::function<void(glm::vec2)> _dragAction) {
    dragAction = std::move(_dragAction);
    // A negative id means no listener, so a second call replaces the action without registering
    // twice.
    if (scrollRect && listenerId_ < 0) {
        listenerId_ = scrollRect->onValueChanged.AddListener([this](glm::vec2 p) { ScrollRectDrag(p); });
    }
}

void TavoUILoopList::ClearMsg() {
    dragAction = nullptr;
    if (scrollRect && listenerId_ >= 0) scrollRect->onValueChanged.RemoveListener(listenerId_);
    listenerId_ = -1;
}

eng::GameObject* TavoUILoopList::AddCell(eng::GameObject* cellTemplate) {
    eng::GameObject* cell = eng::GameObject::Create("cell", cellTemplate ? cellTemplate->parent() : gameObject());
    cell->AddComponent<eng::RectTransform>();
    cellList.push_back(std::make_unique<TavoUILoopListCellView>(cell, true));
    return cell;
}

// An existing cell keeps its position and scale, whereas AddCell resets them.
void TavoUILoopList::SetCell(eng::GameObject* cell) { cellList.push_back(std::make_unique<TavoUILoopListCellView>(cell, false)); }

// d is the distance below the top edge, with the list's origin at mid-height. For height 800 and
// offsetRange 100, y = -450 gives d = 850, in range; y = -550 gives 950, out. The cell's own
// height is not counted.
bool TavoUILoopList::InRange(eng::GameObject* cell) const {
    if (!cell->activeInHierarchy()) return false;
    float y = gameObject()->transform().InverseTransformPoint(cell->transform().position()).y;
    float d = srSize.y / 2 - y;
    return -offsetRange < d && d < srSize.y + offsetRange;
}

eng::GameObject* TavoUILoopList::FreeView(eng::GameObject* under) {
    for (eng::GameObject* view : entryViews) {
        if (!view->activeSelf()) return view;
    }
    eng::GameObject* view = UITemplate::Instantiate("ui/Prefab/" + entryTemplate, under);
    if (view) entryViews.push_back(view);
    return view;
}

// SetChild activates a view at once, so FreeView cannot hand it out twice in one pass. With
// refreshData false, updateAction runs only for newly filled cells.
void TavoUILoopList::RefreshList(bool refreshData) {
    // The view's size is known once the layout has run.
    if (auto* rect = gameObject()->GetComponent<eng::RectTransform>(); rect && rect->rect().h > 0) srSize = rect->rect().size();
    for (auto& cell : cellList) {
        if (!InRange(cell->cell)) {
            cell->Clear();
        } else if (!cell->child) {
            eng::GameObject* view = FreeView(cell->cell);
            // The cell stays empty and is tried again at the next refresh.
            if (!view) continue;
            cell->SetChild(view);
            if (updateAction) updateAction(cell->cell, view);
        } else if (refreshData && updateAction) {
            updateAction(cell->cell, cell->child);
        }
    }
}

void TavoUILoopList::ScrollRectDrag(glm::vec2 position) {
    RefreshList(false);
    if (dragAction) dragAction(position);
}

namespace {
// Holds the list by Ref because it may be destroyed during the wait; then neither the callback nor
// the refresh runs. The callback goes first so that the refresh sees any scroll position it sets.
eng::Routine AfterLayout(eng::Ref<TavoUILoopList> list, std::function<void()> then) {
    co_await eng::NextFrame{};
    if (auto* ui = eng::Runtime::Current().Get<eng::UISystem>()) ui->Layout();
    if (TavoUILoopList* alive = list.get()) {
        if (then) then();
        alive->RefreshList(true);
    }
}
}  // namespace

void TavoUILoopList::RefreshAfterLayout(std::function<void()> then) {
    CoDelegator::StartRoutine(AfterLayout(eng::Ref<TavoUILoopList>(this), std::move(then)), "LoopListLayout");
}
