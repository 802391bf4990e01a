#pragma once
#include <glm/vec3.hpp>
#include <string>

class UpgradeInfo;
namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng

// The research tree's detail panel: level, name, bonus text, and the next level for research
// coins or, when it is cheap but unaffordable, for a rewarded video.
class ResearchUpgradePanel {
public:
    static constexpr double maxVideoCost = 40;

    explicit ResearchUpgradePanel(eng::GameObject* _go);

    void Show(glm::vec3 position, UpgradeInfo* _info);
    void Refresh();
    // The description with its colour-tagged total: {0} the bonus of one level and the current
    // total, {1} the line range for per-line kinds.
    static std::string GetDesc(const UpgradeInfo& info);
    bool VideoShown() const;
    bool BuyShown() const;
    bool BuyLockShown() const;

    eng::GameObject* go;
    eng::Text* txtLv = nullptr;
    eng::Text* txtTitle = nullptr;
    eng::Text* txtDesc = nullptr;
    eng::GameObject* txtMax = nullptr;
    eng::Button* btnUpgrade = nullptr;
    eng::Text* txtCost = nullptr;
    eng::Button* btnLock = nullptr;
    eng::GameObject* ADTr = nullptr;
    eng::Button* btnUpgradeLock = nullptr;
    eng::Text* txtUpgradeLock = nullptr;
    eng::Button* btnUpgradeAD = nullptr;
    UpgradeInfo* info = nullptr;

    void OnUpgradeClick();
    void OnADClick();
};
