/*
 * Ties the name a template writes for a controller to a callback that adds that component to the
 * object.
 */
#include "farm/games/FarmGames.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "farm/games/MiniGameChickenCtrl.h"
#include "farm/games/MiniGameCowCtrl.h"
#include "farm/games/MiniGameSheepCtrl.h"

namespace {
// The callback ignores the JSON passed to it, so the controllers start from their own defaults.
template <typename T>
void Register(const char* name) {
    eng::Prefab::RegisterComponent(name, [](eng::GameObject& object, const nlohmann::json&) { object.AddComponent<T>(); });
}
}  // namespace

void RegisterFarmGames() {
    Register<MiniGameChickenCtrl>("MiniGameChickenCtrl");
    Register<MiniGameCowCtrl>("MiniGameCowCtrl");
    Register<MiniGameSheepCtrl>("MiniGameSheepCtrl");
}
