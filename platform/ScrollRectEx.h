#pragma once
#include <deque>
#include <functional>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"
#include "platform/CustomScrollRectIndex.h"

namespace eng {
class RectTransform;
class ScrollRect;
}  // namespace eng

// A recycling grid list over a scroll view: only the visible lines plus one hold cell objects,
// each placed by its item index and reused as it scrolls out; one selected item; inserts and
// deletes in place; eased scrolls to an item; drags across its direction go to a parent list.
class ScrollRectEx : public eng::Component, public eng::PointerHandler {
public:
    struct Offset {
        int left = 0, right = 0, top = 0, bottom = 0;
    };
    using CellAction = std::function<void(CustomScrollRectIndex*)>;

    // Settings.
    eng::ScrollRect* ParentScroller = nullptr;
    eng::ScrollRect* Scroller = nullptr;
    // The cell template (a template node); CellSize is its rectangle size.
    nlohmann::json CellTemplate;
    glm::vec2 CellSize{100.0f};
    bool ClickAutoSelect = false;
    Offset Padding;
    glm::vec2 Spacing{0.0f};

    // Set-up: the scroll view and its content once, then the layout counts from the settings.
    // Runs at start and on first use.
    void Setup();
    void SetTotal(int total);
    int Total() const { return mTotal; }
    void Refresh();
    CustomScrollRectIndex* GetItem(int index) const;
    void SelectItem(int index);
    void CannelSelect();
    int SelectIndex() const { return mSelectIndex; }
    void AddItem(int index);
    void DeleteItem(int index);
    void ScrollToBegin() { ScrollIndex(0, 0, {}, false); }
    void ScrollToEnd() { ScrollIndex(mTotal - 1, 1, {}, false); }
    void ScrollIndexToBegin(int index, CellAction callback = {}, bool skipAction = false) { ScrollIndex(index, 0, callback, skipAction); }
    void ScrollIndexToEnd(int index, CellAction callback = {}, bool skipAction = false) { ScrollIndex(index, 1, callback, skipAction); }
    void ScrollIndexToCenter(int index, CellAction callback = {}, bool skipAction = false) { ScrollIndex(index, 0.5f, callback, skipAction); }
    void ScrollToItem(int index, CellAction callback = {}, bool skipAction = false);
    bool ScrollToItem(CustomScrollRectIndex* cell, CellAction callback, bool skipAction);
    void ClickItem(CustomScrollRectIndex* cell) { ScrollToItem(cell, {}, false); }
    glm::vec3 GetPosition(int index) const;

    int LiveCount() const { return static_cast<int>(mItemList.size()); }
    int StartLineIndex() const { return mStartLineIndex; }
    bool scrolling = false;
    bool Dragging = false;
    bool isToParent = false;

    CellAction ItemSetter;
    std::function<void(CustomScrollRectIndex*, bool)> SelectSetter;
    std::function<void(int)> SelectCallback;
    CellAction ItemClick;
    std::vector<std::function<void()>> OtherScrollAction;

    bool HandlesPointer(eng::PointerEventType type) const override;
    void OnPointerEvent(eng::PointerEventType type, eng::PointerEventData& data) override;

    int mViewLineCount = 1;
    int mPerLineCellNum = 1;
    Offset ExtraPadding;

protected:
    void Start() override { Setup(); }
    void Update() override;

private:
    int Main() const { return mHorizontal ? 0 : 1; }
    int Cross() const { return mHorizontal ? 1 : 0; }
    glm::vec2 ViewSize() const;
    void CountLayout();
    void ContentSize();
    int FirstLine() const;
    void Recycle();
    CustomScrollRectIndex* CreateCell(int index, bool inRefill);
    void Fill(CustomScrollRectIndex* cell);
    void OnScroll();
    void RefillWindow();
    void ScrollIndex(int index, float percent, CellAction callback, bool skipAction);
    eng::Routine ScrollMotion(int id, int index, glm::vec2 target, CellAction callback);
    void OnCellClick(CustomScrollRectIndex* cell);

    bool setUp_ = false;
    int mTotal = 0;
    eng::RectTransform* mContent = nullptr;
    bool mHorizontal = false;
    int mStartLineIndex = -1;
    int mSelectIndex = -1;
    std::vector<CustomScrollRectIndex*> mItemList;
    std::deque<CustomScrollRectIndex*> mUnUsedQueue;
    int mScrollID = 0;
    glm::vec2 lastView_{0.0f};
};
