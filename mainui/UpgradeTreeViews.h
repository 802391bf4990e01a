#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "framework/refdata/UpgradeType.h"

class TavoUILoopList;
class UpgradeInfo;
namespace eng {
class Button;
class GameObject;
class Image;
class Text;
class HorizontalLayoutGroup;
}  // namespace eng

// One tab of the research tree.
struct UpgradeTreeBtnView {
    UpgradeType type;
    eng::GameObject* go = nullptr;
    eng::Button* btn = nullptr;
    eng::Button* btnUnActive = nullptr;
    eng::GameObject* imgIcon = nullptr;
    eng::GameObject* imgLock = nullptr;
    bool isLock = false;

    void Show(UpgradeType page) const;
};

// One row of the research tree: its research and a placeholder cell per position.
class UpgradeTreeStepView {
public:
    explicit UpgradeTreeStepView(eng::GameObject* _go);
    void SetList(const std::vector<UpgradeInfo*>& list, TavoUILoopList& loopList);
    // The position of a placeholder in cellList, -1 when the row does not hold it.
    int IndexOf(eng::GameObject* cell) const;

    eng::GameObject* go;
    eng::GameObject* cellTemplate = nullptr;
    std::vector<UpgradeInfo*> infoList;
    std::vector<eng::GameObject*> cellList;
    eng::HorizontalLayoutGroup* layoutGroup = nullptr;
};

// The content of a research cell: icon, price badge, level badge and lock.
class UpgradeTreeInfoView : public eng::Component {
public:
    void Init();
    void SetData(UpgradeInfo* _info);

    UpgradeInfo* info = nullptr;
    eng::GameObject* bgCoin = nullptr;
    eng::Text* txtCost = nullptr;
    eng::GameObject* bgLv = nullptr;
    eng::Text* txtLv = nullptr;
    eng::GameObject* over = nullptr;
    eng::GameObject* unactive = nullptr;
    eng::Image* icon = nullptr;
    eng::Button* btn = nullptr;
    bool inited = false;
};
