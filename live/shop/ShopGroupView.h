#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/refdata/ItemType.h"
#include "live/shop/GroupItemView.h"

namespace eng {
class RectTransform;
class Text;
}  // namespace eng

// Base of a shop group: a title and cells cloned from the group's hidden cell template.
class ShopGroupView : public eng::Component {
public:
    virtual void Init();
    virtual void RefreshList() {}

    // Where the cell template sits in the window's template, for cloning.
    std::string windowTemplate;
    std::string cellPath;

    eng::RectTransform* rectTr = nullptr;
    eng::Text* txtTitle = nullptr;
    eng::GameObject* itemTemplate = nullptr;
    std::vector<std::unique_ptr<GroupItemView>> viewList;

protected:
    // Cell i, cloned from the template and initialised when it does not exist yet.
    template <typename View>
    GroupItemView& CellAt(size_t i) {
        while (viewList.size() <= i) {
            auto view = std::make_unique<View>();
            view->Init(CloneTemplate());
            viewList.push_back(std::move(view));
        }
        return *viewList[i];
    }
    // The cells show the shop items of one kind; the cells left over are hidden.
    template <typename View>
    void RefreshItems(ItemType type) {
        auto items = ShopItems(type);
        for (size_t i = 0; i < items.size(); ++i) CellAt<View>(i).SetData(items[i]);
        for (size_t i = items.size(); i < viewList.size(); ++i) viewList[i]->Clear();
    }

private:
    eng::GameObject* CloneTemplate();
    static std::vector<ShopItemInfo*> ShopItems(ItemType type);
};
