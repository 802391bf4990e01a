#pragma once
#include <functional>
#include <map>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "framework/refdata/AnimalType.h"

namespace eng {
class Animator;
class GameObject;
class Image;
class NavMeshAgent;
}  // namespace eng

class FarmAICtrl;
class FarmAIInfo;
class FarmAnimalModelView;
class FarmAnimalView;

enum class AIState { Idle = 0, Walk = 1, InCollect = 2, InSale = 3 };

// One worker figure: claims a pen, works at its ready animals while the worker's job runs,
// carries the job's box to the sale point and sells it there; without work it wanders.
class FarmCharAIProxy : public eng::Component {
public:
    void Init(FarmAICtrl* ctrl, FarmAIInfo* info);
    void Refresh();
    void Reset();
    void SetTarget(const eng::Vec3& point, AIState next);
    void ChangeState(AIState state);
    void FindTarget();
    void FindAnimal();
    void ShowBox(bool show);
    void Rotate(const eng::Vec3& point, std::function<void()> action);
    void CheckAchieveTarget(float distance);
    void Walk(bool on);
    void SetAgentStop(bool stop);
    void SetAgentAngularSpeed(float speed);
    // Puts the figure on a point at once, standing.
    void Teleport(const eng::Vec3& point);

    FarmAICtrl* aiCtrl = nullptr;
    eng::NavMeshAgent* agent = nullptr;
    eng::Animator* m_anim = nullptr;
    eng::Vec3 lastTarget{0.0f};
    eng::Vec3 target{0.0f};
    AIState aiState = AIState::Idle;
    AIState nextState = AIState::Idle;
    float curTime = 0;
    float idleTime = 3;
    float collectTime = 3;
    float saleTime = 3;
    FarmAIInfo* aiInfo = nullptr;
    eng::Vec3 spawnPos{0.0f};
    double rewardCash = 0;
    double rewardDiamond = 0;
    eng::GameObject* cartonTr = nullptr;
    eng::GameObject* scissorsTr = nullptr;
    eng::GameObject* benchTr = nullptr;
    eng::GameObject* progressUI = nullptr;
    eng::Image* imgWorkProgress = nullptr;
    AnimalType curAnimalType = AnimalType::Chicken;
    std::map<AnimalType, eng::GameObject*> cargoDic;
    float walkTime = 0;
    FarmAnimalView* animalView = nullptr;
    FarmAnimalModelView* animalModelView = nullptr;

protected:
    void Update() override;

private:
    bool IsMaxLevel() const;
    void ShowTools(bool scissors, bool bench);
    void FinishCollect();
    void FinishSale();
    void UpdateJobBar();
    eng::Tween rotateTween;
};
