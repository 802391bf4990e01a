/*
 * Maps item indices to grid places and keeps a small set of cell objects over the part of the
 * content in view. CountLayout turns the view size into lines and items per line, and the
 * position, size and window code computes with those counts, so it has to run first. Scrolling
 * reaches OnScroll, which calls RefillWindow when the first line changes: Recycle moves cells that
 * left the window into mUnUsedQueue, and CreateCell takes them back for new indices. Eased scrolls
 * run in ScrollMotion, where a changed mScrollID tells a running one to stop.
 */
#include "platform/ScrollRectEx.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/startup/CoDelegator.h"

// Later calls only recount the layout, so the scroll listener is added once.
void ScrollRectEx::Setup() {
    if (setUp_) {
        CountLayout();
        return;
    }
    if (!Scroller) Scroller = gameObject()->GetComponent<eng::ScrollRect>();
    if (!Scroller) {
        for (int i = 0; i < gameObject()->childCount() && !Scroller; ++i)
            Scroller = gameObject()->GetChild(i)->GetComponent<eng::ScrollRect>();
    }
    // setUp_ stays false here, so a later call tries again once the scroll view has its content.
    if (!Scroller || !Scroller->content()) return;
    setUp_ = true;
    mHorizontal = Scroller->horizontal && !Scroller->vertical;
    mContent = Scroller->content();
    mContent->pivot = {0, 1};
    // The content is stretched across the list and pinned to its leading edge along it, so
    // sizeDelta is the real length on the main axis and 0 on the other means the parent's full
    // size.
    mContent->anchorMin = mHorizontal ? glm::vec2(0, 0) : glm::vec2(0, 1);
    mContent->anchorMax = mHorizontal ? glm::vec2(0, 1) : glm::vec2(1, 1);
    mContent->sizeDelta = {0, 0};
    CountLayout();
    Scroller->onValueChanged.AddListener([this](glm::vec2) { OnScroll(); });
}

glm::vec2 ScrollRectEx::ViewSize() const {
    auto* rt = gameObject()->GetComponent<eng::RectTransform>();
    return rt ? rt->rect().size() : glm::vec2(0.0f);
}

// Saves the view size it counted for, which Update compares with the current one.
void ScrollRectEx::CountLayout() {
    glm::vec2 view = ViewSize();
    lastView_ = view;
    int m = Main(), c = Cross();
    float crossPad = mHorizontal ? static_cast<float>(Padding.top + Padding.bottom)
                                 : static_cast<float>(Padding.left + Padding.right);
    // The extra line covers a first line that is partly scrolled out. With a view of 450, cells of
    // 100 and spacing 10, ceil(4.09) + 1 gives 6 lines.
    mViewLineCount = static_cast<int>(std::ceil(view[m] / (CellSize[m] + Spacing[m]))) + 1;
    // A line of n cells has n - 1 gaps, hence the added spacing: a width of 350 gives floor(360 /
    // 110) = 3 cells. At least 1 is kept because GetPosition and ContentSize divide by it.
    mPerLineCellNum = std::max(1, static_cast<int>(std::floor((view[c] - crossPad + Spacing[c]) / (CellSize[c] + Spacing[c]))));
    float used = (CellSize[c] + Spacing[c]) * static_cast<float>(mPerLineCellNum) - Spacing[c] + crossPad;
    // Centres the cells across the list: 3 cells use 320 of 350, which leaves a margin of 15 on
    // each side.
    int margin = static_cast<int>(std::max(0.0f, (view[c] - used) * 0.5f));
    ExtraPadding = mHorizontal ? Offset{0, 0, margin, margin} : Offset{margin, margin, 0, 0};
}

glm::vec3 ScrollRectEx::GetPosition(int index) const {
    int line = index / mPerLineCellNum, place = index % mPerLineCellNum;
    int along = mHorizontal ? line : place, down = mHorizontal ? place : line;
    float x = CellSize.x / 2 + (CellSize.x + Spacing.x) * static_cast<float>(along) + static_cast<float>(Padding.left + ExtraPadding.left);
    float y = -(CellSize.y / 2 + (CellSize.y + Spacing.y) * static_cast<float>(down) + static_cast<float>(Padding.top + ExtraPadding.top));
    return {x, y, 0};
}

void ScrollRectEx::ContentSize() {
    if (!mContent) return;
    int m = Main();
    // Rounds up so that a part-filled last line counts: 20 items at 3 per line make 7 lines.
    int lines = (mTotal + mPerLineCellNum - 1) / mPerLineCellNum;
    float mainPad = mHorizontal ? static_cast<float>(Padding.left + Padding.right)
                                : static_cast<float>(Padding.top + Padding.bottom);
    float size = std::max(ViewSize()[m], CellSize[m] * static_cast<float>(lines) +
                                             Spacing[m] * static_cast<float>(std::max(lines - 1, 0)) + mainPad);
    mContent->sizeDelta = mHorizontal ? glm::vec2(size, 0) : glm::vec2(0, size);
}

// The content moves up (positive y) or left (negative x) as the list advances, hence the two
// signs. ExtraPadding is left out because it is 0 along the main axis. Pulling the content past
// its start gives a negative line, which is clamped to 0.
int ScrollRectEx::FirstLine() const {
    if (!mContent) return 0;
    glm::vec2 pos = mContent->anchoredPosition();
    float line = mHorizontal ? std::floor((-pos.x - static_cast<float>(Padding.left)) / (CellSize.x + Spacing.x))
                             : std::floor((pos.y - static_cast<float>(Padding.top)) / (CellSize.y + Spacing.y));
    return std::max(0, static_cast<int>(line));
}

void ScrollRectEx::Recycle() {
    int first = FirstLine() * mPerLineCellNum;
    int end = first + mViewLineCount * mPerLineCellNum;
    // Runs backwards so that erasing an entry does not shift those still to be checked.
    for (int i = static_cast<int>(mItemList.size()) - 1; i >= 0; --i) {
        CustomScrollRectIndex* cell = mItemList[i];
        if (cell->Index() >= first && cell->Index() < end && cell->Index() < mTotal) continue;
        cell->gameObject()->SetActive(false);
        mUnUsedQueue.push_back(cell);
        mItemList.erase(mItemList.begin() + i);
    }
}

// The selection look is applied after the content, so SelectSetter has the last word on the cell.
void ScrollRectEx::Fill(CustomScrollRectIndex* cell) {
    if (ItemSetter) ItemSetter(cell);
    if (SelectSetter) SelectSetter(cell, cell->Index() == mSelectIndex);
}

// Takes the longest waiting unused cell before making a new one. With inRefill false it also
// recycles, so a cell made outside the window goes straight back to the queue.
CustomScrollRectIndex* ScrollRectEx::CreateCell(int index, bool inRefill) {
    CustomScrollRectIndex* cell = nullptr;
    if (!mUnUsedQueue.empty()) {
        cell = mUnUsedQueue.front();
        mUnUsedQueue.pop_front();
        cell->gameObject()->SetActive(true);
    } else {
        eng::GameObject* object = CellTemplate.is_object() ? eng::Prefab::Instantiate(CellTemplate, mContent->gameObject())
                                                           : eng::GameObject::Create("cell", mContent->gameObject());
        if (!object) return nullptr;
        auto* rt = object->GetOrAddComponent<eng::RectTransform>();
        rt->anchorMin = rt->anchorMax = {0, 1};
        rt->pivot = {0.5f, 0.5f};
        rt->sizeDelta = CellSize;
        cell = object->GetOrAddComponent<CustomScrollRectIndex>();
        // Added only when the object is made, so a reused cell does not collect a second listener.
        // It captures the cell and not the index, which changes with reuse.
        if (auto* button = object->GetComponent<eng::Button>()) button->onClick.AddListener([this, cell] { OnCellClick(cell); });
    }
    cell->Scroller = this;
    cell->SetIndex(index);
    // The index is set and the cell listed before Fill, so the setters can read Index() and find
    // the cell through GetItem.
    mItemList.push_back(cell);
    Fill(cell);
    if (!inRefill) Recycle();
    return cell;
}

// Recycles first so that the cells just freed serve the gaps. Cells already in place are not
// filled again.
void ScrollRectEx::RefillWindow() {
    Recycle();
    mStartLineIndex = FirstLine();
    int first = mStartLineIndex * mPerLineCellNum;
    int end = std::min(mTotal, first + mViewLineCount * mPerLineCellNum);
    for (int i = first; i < end; ++i) {
        if (!GetItem(i)) CreateCell(i, true);
    }
}

// Does nothing while a drag belongs to the parent list. OtherScrollAction runs on every other
// scroll, even when the first line stays the same.
void ScrollRectEx::OnScroll() {
    if (isToParent || !gameObject()->activeInHierarchy()) return;
    if (FirstLine() != mStartLineIndex) RefillWindow();
    for (auto& action : OtherScrollAction) action();
}

void ScrollRectEx::Update() {
    // A new size of the list's own rectangle: new counts and a refill.
    if (!setUp_ || ViewSize() == lastView_) return;
    CountLayout();
    ContentSize();
    mStartLineIndex = -1;
    RefillWindow();
}

// Unlike RefillWindow, this also refills the cells that stay, so calling it with the same total
// shows changed data.
void ScrollRectEx::SetTotal(int total) {
    Setup();
    mTotal = std::max(0, total);
    ContentSize();
    Recycle();
    mStartLineIndex = FirstLine();
    int first = mStartLineIndex * mPerLineCellNum;
    int end = std::min(mTotal, first + mViewLineCount * mPerLineCellNum);
    for (int i = first; i < end; ++i) {
        if (CustomScrollRectIndex* cell = GetItem(i)) {
            cell->SetIndex(i);
            Fill(cell);
        } else {
            CreateCell(i, true);
        }
    }
    // A selection still in range is kept without a callback. No selection, or one past the end
    // such as 5 of 3 items, becomes item 0.
    if (mTotal == 0) mSelectIndex = -1;
    else if (mSelectIndex < 0 || mSelectIndex >= mTotal) SelectItem(0);
}

void ScrollRectEx::Refresh() {
    for (int i = static_cast<int>(mItemList.size()) - 1; i >= 0; --i) Fill(mItemList[i]);
}

// Finds live cells only; null can also mean that the item exists but is outside the window.
CustomScrollRectIndex* ScrollRectEx::GetItem(int index) const {
    for (CustomScrollRectIndex* cell : mItemList) {
        if (cell->Index() == index) return cell;
    }
    return nullptr;
}

void ScrollRectEx::SelectItem(int index) {
    // Choosing the selected item again repeats the callback but leaves the cells' look alone.
    if (index == mSelectIndex) {
        if (SelectCallback) SelectCallback(index);
        return;
    }
    if (CustomScrollRectIndex* old = GetItem(mSelectIndex); old && SelectSetter) SelectSetter(old, false);
    if (CustomScrollRectIndex* cell = GetItem(index); cell && SelectSetter) SelectSetter(cell, true);
    // Stored before the callback, so SelectIndex() already gives the new item there.
    mSelectIndex = index;
    if (index < mTotal && SelectCallback) SelectCallback(index);
}

// Clears the selection without calling SelectCallback.
void ScrollRectEx::CannelSelect() {
    if (mSelectIndex < 0) return;
    if (CustomScrollRectIndex* cell = GetItem(mSelectIndex); cell && SelectSetter) SelectSetter(cell, false);
    mSelectIndex = -1;
}

void ScrollRectEx::AddItem(int index) {
    // An index equal to mTotal is allowed and appends.
    if (index < 0 || index > mTotal) {
        eng::Log::Error("Add Error Index: " + std::to_string(index));
        return;
    }
    mTotal += 1;
    ContentSize();
    // The selection follows its item: inserting at 2 turns a selected 4 into 5. The live cells
    // shift the same way below, which leaves the index free for the new cell.
    if (mSelectIndex >= index) mSelectIndex += 1;
    for (CustomScrollRectIndex* cell : mItemList) cell->SetIndex(cell->Index() >= index ? cell->Index() + 1 : cell->Index());
    CreateCell(index, false);
    RefillWindow();
}

void ScrollRectEx::DeleteItem(int index) {
    if (index < 0 || index > mTotal - 1) {
        eng::Log::Error("Delete Error Index: " + std::to_string(index));
        return;
    }
    mTotal -= 1;
    ContentSize();
    // The selection follows its item here too; deleting the selected item itself clears it without
    // SelectCallback.
    if (mSelectIndex > index) {
        mSelectIndex -= 1;
    } else if (mSelectIndex == index) {
        if (CustomScrollRectIndex* cell = GetItem(index); cell && SelectSetter) SelectSetter(cell, false);
        mSelectIndex = -1;
    }
    // The highest live index before the shift is the one left without a cell. With cells 0 to 5,
    // deleting 2 leaves 0 to 4, and 5 is created again if the list still has such an item.
    int highest = -1;
    for (int i = static_cast<int>(mItemList.size()) - 1; i >= 0; --i) {
        CustomScrollRectIndex* cell = mItemList[i];
        highest = std::max(highest, cell->Index());
        if (cell->Index() == index) {
            cell->gameObject()->SetActive(false);
            mUnUsedQueue.push_back(cell);
            mItemList.erase(mItemList.begin() + i);
        } else {
            cell->SetIndex(cell->Index() > index ? cell->Index() - 1 : cell->Index());
        }
    }
    if (highest >= 0 && highest < mTotal && !GetItem(highest)) CreateCell(highest, false);
    RefillWindow();
}

// ---- programmatic scrolls

void ScrollRectEx::ScrollToItem(int index, CellAction callback, bool skipAction) {
    // An item without a live cell is not scrolled to, except item 0, whose place is always the
    // start.
    if (CustomScrollRectIndex* cell = GetItem(index)) ScrollToItem(cell, std::move(callback), skipAction);
    else if (index == 0) ScrollIndex(0, 0, std::move(callback), skipAction);
}

// Returns false when the request is refused, as during another eased scroll. A cell already fully
// in view gives true without a scroll, and the callback is then not called.
bool ScrollRectEx::ScrollToItem(CustomScrollRectIndex* cell, CellAction callback, bool skipAction) {
    if (!cell || scrolling || !mContent) return false;
    auto* rt = cell->gameObject()->GetComponent<eng::RectTransform>();
    float view = ViewSize()[Main()];
    // The view's span and the cell's, along the main axis, as distances from the content's leading edge.
    float from = mHorizontal ? -mContent->anchoredPosition().x : mContent->anchoredPosition().y;
    float at = mHorizontal ? rt->anchoredPosition().x : -rt->anchoredPosition().y;
    float h = CellSize[Main()] / 2;
    // A cell cut off at the near edge is aligned with it. One cut off at the far edge aims at the
    // next item, capped at the last, and aligns that with the far edge.
    if (at - h < from) ScrollIndex(cell->Index(), 0, std::move(callback), skipAction);
    else if (at + h > from + view) ScrollIndex(std::min(cell->Index() + 1, mTotal - 1), 1, std::move(callback), skipAction);
    return true;
}

// Lines up the point at percent of the item with the point at percent of the view: 0 is the start,
// 0.5 the centre, 1 the end. In one column with cells of 100 and spacing 10, item 5 ends at 650,
// so percent 1 in a view of 450 gives 200. The clamp keeps the target within the content.
void ScrollRectEx::ScrollIndex(int index, float percent, CellAction callback, bool skipAction) {
    if (!mContent || index < 0) return;
    int id = ++mScrollID;
    glm::vec3 item = GetPosition(index);
    float view = ViewSize()[Main()];
    glm::vec2 target = mContent->anchoredPosition();
    if (mHorizontal) {
        float point = item.x + CellSize.x * (percent - 0.5f);
        float range = std::max(0.0f, mContent->sizeDelta.x - view);
        target.x = std::clamp(view * percent - point, -range, 0.0f);
    } else {
        float point = -item.y + CellSize.y * (percent - 0.5f);
        float range = std::max(0.0f, mContent->sizeDelta.y - view);
        target.y = std::clamp(point - view * percent, 0.0f, range);
    }
    if (skipAction) {
        if (Scroller) Scroller->StopMovement();
        mContent->SetAnchoredPosition(target);
        scrolling = false;
        RefillWindow();
        return;
    }
    scrolling = true;
    CoDelegator::StartRoutine(ScrollMotion(id, index, target, std::move(callback)), "ScrollRectEx.Scroll");
}

eng::Routine ScrollRectEx::ScrollMotion(int id, int index, glm::vec2 target, CellAction callback) {
    for (;;) {
        co_await eng::NextFrame{};
        // scrolling is left as it is, since whoever changed the id has already set it.
        if (id != mScrollID) co_return;  // another scroll or a drag took over
        glm::vec2 pos = mContent->anchoredPosition();
        glm::vec2 rest = target - pos;
        // Compares squared lengths, so the motion ends within half a unit of the target.
        if (glm::dot(rest, rest) < 0.25f) break;
        // Covers a share of the remaining way, about a sixth at 60 frames per second. The cap of a
        // half keeps a long frame from overshooting.
        float step = std::min(eng::Runtime::Current().clock().deltaTime() * 10.0f, 0.5f);
        mContent->SetAnchoredPosition(pos + rest * step);
        OnScroll();
    }
    mContent->SetAnchoredPosition(target);
    scrolling = false;
    // Refilled before the callback so that the target item can have its cell by then.
    RefillWindow();
    if (callback) callback(GetItem(index));
}

void ScrollRectEx::OnCellClick(CustomScrollRectIndex* cell) {
    if (ItemClick) ItemClick(cell);
    // The index is read after ItemClick, so a handler that changes the list affects which item is
    // selected.
    if (ClickAutoSelect) SelectItem(cell->Index());
}

// ---- drags

bool ScrollRectEx::HandlesPointer(eng::PointerEventType type) const {
    return type == eng::PointerEventType::BeginDrag || type == eng::PointerEventType::Drag ||
           type == eng::PointerEventType::EndDrag;
}

void ScrollRectEx::OnPointerEvent(eng::PointerEventType type, eng::PointerEventData& data) {
    // Any pointer move ends a running programmatic scroll where it is.
    if (mScrollID != 0 && scrolling) scrolling = false;
    // Scroll ids start at 1, so 0 makes the running ScrollMotion leave at its next frame.
    mScrollID = 0;
    if (!ParentScroller) return;
    switch (type) {
        case eng::PointerEventType::BeginDrag: {
            Dragging = true;
            bool across = std::abs(data.delta.x) > std::abs(data.delta.y);
            // A move of (8, 3) is mostly sideways: a vertical list hands it to the parent, a
            // horizontal one keeps it. The choice holds until EndDrag.
            isToParent = across != mHorizontal;
            if (!isToParent) return;
            ParentScroller->OnPointerEvent(type, data);
            Dragging = false;
            // The own scroll view is off while the parent takes the drag; EndDrag turns it on
            // again.
            if (Scroller) Scroller->SetEnabled(false);
            return;
        }
        case eng::PointerEventType::Drag:
            if (isToParent) ParentScroller->OnPointerEvent(type, data);
            else Dragging = true;
            return;
        case eng::PointerEventType::EndDrag:
            Dragging = false;
            if (!isToParent) return;
            ParentScroller->OnPointerEvent(type, data);
            if (Scroller) Scroller->SetEnabled(true);
            isToParent = false;
            return;
        default: return;
    }
}
