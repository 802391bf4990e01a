#pragma once
#include "farm/windows/FarmMiniGameUIView.h"

class MiniGameCowCtrl;

// The milk game's overlay: the slide hint until the first milk.
class FarmMiniGameCowUIView : public FarmMiniGameUIView {
public:
    explicit FarmMiniGameCowUIView(eng::GameObject* root);

    void OnPreOpen(BaseMiniGameCtrl* game) override;
    void m_Update() override;

    MiniGameCowCtrl* cowCtrl = nullptr;
    eng::GameObject* imgGuide = nullptr;
};
