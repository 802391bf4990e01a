#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"

namespace eng {
class GameObject;
class ScrollRect;
}  // namespace eng

// A placeholder of the list and the entry view it carries.
class TavoUILoopListCellView {
public:
    TavoUILoopListCellView(eng::GameObject* _cell, bool setPos);
    void SetChild(eng::GameObject* view);
    void Clear();

    eng::GameObject* cell;
    eng::GameObject* child = nullptr;
};

// A long scroll list whose layout is made of light placeholders; only the placeholders in
// the visible area (plus a margin) carry an entry view, pooled and moved as the list scrolls.
class TavoUILoopList : public eng::Component {
public:
    using UpdateAction = std::function<void(eng::GameObject* cell, eng::GameObject* view)>;

    void Init(UpdateAction _updateAction);
    void InitMsg(std::function<void(glm::vec2)> _dragAction = {});
    void ClearMsg();
    void Clear() {}
    // A new empty placeholder named "cell" under the template's parent.
    eng::GameObject* AddCell(eng::GameObject* cellTemplate);
    void SetCell(eng::GameObject* cell);
    void RefreshList(bool refreshData);
    void ScrollRectDrag(glm::vec2 position);
    // RefreshList (true) at the start of the next frame, once the layout has placed the cells.
    void RefreshAfterLayout(std::function<void()> then = {});
    bool InRange(eng::GameObject* cell) const;
    // The entry views made so far.
    int ViewCount() const { return static_cast<int>(entryViews.size()); }

    eng::ScrollRect* scrollRect = nullptr;
    glm::vec2 srSize{0.0f};
    float offsetRange = 50;
    float topOffset = 0;
    float bottomOffset = 0;
    // The entry view template: a name under ui/Prefab.
    std::string entryTemplate;
    std::function<void(glm::vec2)> dragAction;
    UpdateAction updateAction;
    std::vector<eng::GameObject*> entryViews;
    std::vector<std::unique_ptr<TavoUILoopListCellView>> cellList;

private:
    eng::GameObject* FreeView(eng::GameObject* under);
    int listenerId_ = -1;
};
