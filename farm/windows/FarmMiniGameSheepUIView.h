#pragma once
#include "farm/windows/FarmMiniGameUIView.h"

namespace eng {
class Image;
}  // namespace eng

class MiniGameSheepCtrl;

// The shearing game's overlay: a fill over both sheep and the hint until the first cut.
class FarmMiniGameSheepUIView : public FarmMiniGameUIView {
public:
    explicit FarmMiniGameSheepUIView(eng::GameObject* root);

    void OnPreOpen(BaseMiniGameCtrl* game) override;
    void RefreshCount(BaseMiniGameCtrl* game) override;

    MiniGameSheepCtrl* sheepCtrl = nullptr;
    eng::Image* imgFill = nullptr;
    eng::GameObject* guideTr = nullptr;
};
