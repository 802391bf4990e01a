#pragma once
#include <functional>

#include "engine/scene/Component.h"

class ScrollRectEx;

// The item index of one cell of a recycling list; assigning it places the cell.
class CustomScrollRectIndex : public eng::Component {
public:
    int Index() const { return mIndex; }
    void SetIndex(int index);
    // Scrolls its list to this cell unless the list is already scrolling.
    void ScrollToSelf(std::function<void(CustomScrollRectIndex*)> afterAction = {});

    int mIndex = -1;
    ScrollRectEx* Scroller = nullptr;
};
