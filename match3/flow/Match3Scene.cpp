/*
 * Builds the puzzle's object tree: a root holding the pool and the level manager, and a child
 * holding the counter. Create returns plain pointers to them.
 */
#include "match3/flow/Match3Scene.h"

#include "engine/scene/GameObject.h"
#include "match3/board/FieldBoard.h"
#include "match3/board/Square.h"
#include "match3/flow/AnimateItems.h"
#include "match3/flow/Counter_.h"
#include "match3/flow/LevelManager.h"
#include "match3/pieces/Item.h"
#include "match3/pool/ObjectPooler.h"

void Match3Scene::RegisterTemplates(ObjectPooler& pool) {
    pool.RegisterTemplate("Items", "Item", [] { return std::make_unique<Item>(SSItemsTypes::NONE); });
    // The numbers are raw enum values, each giving one template path and one piece kind; a kind
    // above 8 gets a template only if this bound is raised.
    for (int k = 1; k <= 8; ++k) {
        auto kind = static_cast<SSItemsTypes>(k);
        pool.RegisterTemplate(ObjectPooler::GetItemPath(kind), ItemTypeName(kind),
                              [kind] { return std::make_unique<Item>(kind); });
    }
    pool.RegisterTemplate("Blocks", "Square", [] { return std::make_unique<Square>(); });
    pool.RegisterTemplate("New", "FieldBoard", [] { return std::make_unique<FieldBoard>(); });
    pool.RegisterTemplate(ObjectPooler::newPath, AnimateItems::kName, [] { return std::make_unique<AnimateItems>(); });
}

Match3Scene Match3Scene::Create() {
    Match3Scene s;
    s.root = eng::GameObject::Create("EggMatch");
    s.pool = s.root->AddComponent<ObjectPooler>();
    // Done before the level manager is added, so the templates are in place by the time that
    // component exists.
    RegisterTemplates(*s.pool);
    s.levelManager = s.root->AddComponent<LevelManager>();
    auto* limit = eng::GameObject::Create("Limit", s.root);
    s.limit = limit->AddComponent<Counter_>();
    return s;
}
