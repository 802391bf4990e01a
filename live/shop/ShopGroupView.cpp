/*
 * Prepares a shop group and supplies the cells that CellAt asks for. Init hides the template cell,
 * and later cells are cloned from the window template by path.
 */
#include "live/shop/ShopGroupView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/util/Util.h"
#include "framework/window/UITemplate.h"
#include "live/shop/ShopMgr.h"

void ShopGroupView::Init() {
    rectTr = gameObject()->GetComponent<eng::RectTransform>();
    txtTitle = Util::GetChildControl<eng::Text>(gameObject(), "title/Text");
    itemTemplate = gameObject()->Find("plane/item");
    if (itemTemplate) itemTemplate->SetActive(false);
    gameObject()->SetActive(true);
}

eng::GameObject* ShopGroupView::CloneTemplate() {
    // The scene's own template cell only supplies the parent, which places clones beside it;
    // without one they go directly under the group.
    eng::GameObject* parent = itemTemplate ? itemTemplate->parent() : gameObject();
    eng::GameObject* cell = UITemplate::InstantiateChild(windowTemplate, cellPath, parent);
    if (cell) cell->SetActive(true);
    return cell;
}

std::vector<ShopItemInfo*> ShopGroupView::ShopItems(ItemType type) { return ShopMgr::Instance().GetTypeList(type); }
