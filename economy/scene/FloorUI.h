#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "economy/FeaturesType.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class FloorView;

// A floor's label: level, stars and progress to the next star, income per second, the
// upgrade button with its price and, at the top level with prestige on, the reset button.
// Its panel "Floor{n}/Canvas" sits on the overlay canvas over the floor's anchor.
class FloorUI : public eng::Component {
public:
    static constexpr glm::vec2 kSize{250, 50};  // the panel, in canvas units

    void InitCtrl(FloorView* view);
    void RefreshData();
    void RefreshUI();
    void OnUpgradeClick();
    void OnResetClick();
    void ShowStar(int lvStep);
    void Hide();
    void RefreshUpgradeFinger();
    void SetFinger(eng::GameObject* parent, glm::vec2 pos, glm::vec3 euler);
    void HideFinger();

    FloorView* floorView = nullptr;
    eng::Text* txtLv = nullptr;
    eng::Image* imgFill = nullptr;
    eng::GameObject* fillBG = nullptr;
    eng::Text* txtCost = nullptr;
    eng::Image* imgBtn = nullptr;
    eng::Button* btnUpgrade = nullptr;
    eng::Button* btnReset = nullptr;
    eng::GameObject* imgMedal = nullptr;
    eng::Text* txtIncome = nullptr;
    eng::GameObject* starParent = nullptr;
    std::vector<eng::GameObject*> starList;
    bool hasInit = false;
    int curLv = 0;
    bool isMax = false;
    FeaturesType curGuideType = FeaturesType::None;
    eng::GameObject* guideFinger = nullptr;

protected:
    void OnEnable() override { RefreshUI(); }

private:
    void Build();
};
