#pragma once
#include "farm/windows/FarmMiniGameUIView.h"

class MiniGameChickenCtrl;

// The egg game's overlay: the swipe hint until the first egg, and a trail under the finger.
class FarmMiniGameChickenUIView : public FarmMiniGameUIView {
public:
    explicit FarmMiniGameChickenUIView(eng::GameObject* root);

    void OnPreOpen(BaseMiniGameCtrl* game) override;
    void RefreshCount(BaseMiniGameCtrl* game) override;
    void m_Update() override;

    MiniGameChickenCtrl* chickenCtrl = nullptr;
    eng::GameObject* guideTr = nullptr;
    eng::GameObject* trail = nullptr;
};
