#pragma once
#include "framework/refdata/AnimalType.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

class BaseMiniGameCtrl;

// A farm game's overlay in the game window: the count label "{0}/{1}" and what the game adds.
class FarmMiniGameUIView {
public:
    FarmMiniGameUIView(AnimalType type, eng::GameObject* root);
    virtual ~FarmMiniGameUIView() = default;

    virtual void OnPreOpen(BaseMiniGameCtrl*) {}
    virtual void RefreshCount(BaseMiniGameCtrl* game);
    virtual void m_Update() {}

    AnimalType type;
    eng::GameObject* tr = nullptr;
    eng::Text* txtCount = nullptr;
};
