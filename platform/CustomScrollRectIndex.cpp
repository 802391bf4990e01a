/*
 * Places a list cell where its scroller says its index belongs, and can scroll the list to that
 * cell.
 */
#include "platform/CustomScrollRectIndex.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "platform/ScrollRectEx.h"

// Without a scroller the index is still stored, but the cell is not moved.
void CustomScrollRectIndex::SetIndex(int index) {
    mIndex = index;
    if (!Scroller) return;
    glm::vec3 p = Scroller->GetPosition(index);
    if (auto* rt = gameObject()->GetComponent<eng::RectTransform>()) rt->SetAnchoredPosition({p.x, p.y});
}

void CustomScrollRectIndex::ScrollToSelf(std::function<void(CustomScrollRectIndex*)> afterAction) {
    if (Scroller && !Scroller->scrolling) Scroller->ScrollToItem(mIndex, std::move(afterAction), false);
}
