/*
 * Declares the component that ties the farm's state, scene objects and camera together. It owns
 * the building, animal and decoration views through unique_ptr lists, while engine objects, the
 * farm's data and the mini-game controllers are held as plain pointers. Camera movement shares the
 * input positions, the target, the velocity and one tween. The reward totals sit beside the two
 * model lists and the collect controls.
 */
#pragma once
#include <map>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "farm/scene/FarmAnimalView.h"
#include "farm/scene/FarmBuildingView.h"
#include "farm/scene/FarmDecorationLockUI.h"
#include "farm/scene/FarmDecorationView.h"
#include "framework/refdata/AnimalType.h"

namespace eng {
class Button;
class Camera;
class DirectionalLight;
class GameObject;
class Text;
}  // namespace eng

class BaseMiniGameCtrl;
class FarmAICtrl;
class FarmAnimalInfo;
class FarmInfo;

// The farm scene: binds the template's children, pans the farm camera by drag, shows and
// hides the farm, redraws its views, keeps the piles shown at the sale point and pays them
// out, and gives the workers their pens.
class FarmView : public eng::Component {
public:
    static constexpr float smoothTime = 0.2f;
    // Both corners have y = 0, so they differ only in x (10 to 45) and z (-60 to -25), a 35 by 35
    // square on the ground plane.
    static constexpr glm::vec3 minPos{10, 0, -60};
    static constexpr glm::vec3 maxPos{45, 0, -25};

    void Init(FarmInfo* info);
    void Show(bool show);
    void Refresh();
    void ShowCamera(bool show);
    void CameraLookAt(const eng::Vec3& pos);
    void AddReward(double cash, double diamond);
    void RefreshRewardModel(bool init);
    void OnCollectClick();
    void Collect();
    FarmAnimalView* GetCanUseAnimalView();
    FarmAnimalView* GetAnimalView(FarmAnimalInfo* info);
    FarmDecorationLockUI* GetDecorationLockUI();
    void RecycleDecorationLockUI(FarmDecorationLockUI* ui);
    BaseMiniGameCtrl* GetMiniGame(AnimalType type);
    void OpenMiniGame(AnimalType type);

    eng::Camera* m_camera = nullptr;
    eng::GameObject* m_light = nullptr;
    glm::vec2 firstInputPos{0.0f}, inputPos{0.0f};
    eng::Vec3 defaultCameraPos{0.0f};
    eng::Vec3 lastPos{0.0f};
    eng::Vec3 targetPos{0.0f};
    eng::Vec3 velocity{0.0f};
    // Growing this list moves the unique_ptrs, not the views, so a raw pointer to a view survives
    // growth but not removal of its entry.
    std::vector<std::unique_ptr<FarmBuildingView>> buildingList;
    std::vector<std::unique_ptr<FarmAnimalView>> animalViewList;
    FarmAICtrl* aiCtrl = nullptr;
    std::vector<std::unique_ptr<FarmDecorationView>> decorationViewList;
    eng::GameObject* salePoint = nullptr;
    FarmInfo* farmInfo = nullptr;
    std::vector<eng::GameObject*> cashModelList, diamondModeList;
    eng::Button* btnCollect = nullptr;
    eng::Text* txtRewardCash = nullptr;
    eng::Text* txtRewardDiamond = nullptr;
    eng::GameObject* DecorationLockUITemplate = nullptr;
    std::vector<FarmDecorationLockUI*> lockUIList;
    eng::GameObject* farmSceneTr = nullptr;
    bool isHoldDown = false;
    double rewardCash = 0;
    double rewardDiamond = 0;
    eng::Tween tweenerCamera;
    // Holds at most one controller per animal type and does not own it, so erasing an entry
    // destroys nothing.
    std::map<AnimalType, BaseMiniGameCtrl*> miniGameDic;

protected:
    void Update() override;

private:
    void BindBuildings();
    void BindPens();
    void BindDecorations();
    void BindCollect();
    void UpdateCamera();
    static bool PressOnInterface(glm::vec2 screen);
    // Takes its argument by value and is const, so the caller must use the returned position;
    // neither its own vector nor the view changes.
    eng::Vec3 Clamp(eng::Vec3 pos) const;

    // Owns the lock UIs, whereas lockUIList holds plain pointers. Dropping an entry here destroys
    // the object, so no pointer to it may remain in use.
    std::vector<std::unique_ptr<FarmDecorationLockUI>> ownedLockUIs;
    bool hasInit = false;
};
