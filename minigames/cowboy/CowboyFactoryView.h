#pragma once
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "minigames/cowboy/CowboyLaneView.h"

namespace eng {
class GameObject;
}

namespace Cowboy {

class FactoryInfo;

enum class NooseState { Idle = 0, Catch = 1, CatchEnd = 2 };

// The lasso scene: the lanes, the cowboy's three hand poses and the rope that flies out to
// the lane whose cow is at the centre, pulls a caught cow in and hands its id on.
class FactoryView : public eng::Component {
public:
    static constexpr float cathcSpeed = 15;
    static constexpr float maxGoldTime = 60;

    void Init(FactoryInfo* info);
    void RefreshCow();
    void HideAll();
    void Reset();
    void RefreshNooseState(NooseState next);
    void RefreshNoose();
    // Throws the rope; done gets the caught cow's id (0 for a miss or a golden cow).
    void UseNoose(std::function<void(int)> done);
    int GetRandomAnimalID() const;
    FactoryAnimalPointView* GetCanADCow(int animalID);
    bool CanAddADCow(int lv);
    void AddADCow(int lv);
    // The first lane, in lane order, whose cow is in the catch window; nullptr for none.
    FactoryAnimalPointView* CatchLane();

    FactoryInfo* factoryInfo = nullptr;
    std::vector<std::unique_ptr<FactoryAnimalPointView>> pointList;
    NooseState state = NooseState::Idle;
    eng::GameObject* ropeCatchTr = nullptr;
    eng::GameObject* ropeEndTr = nullptr;
    std::map<NooseState, eng::GameObject*> animHandDic;
    eng::GameObject* psAngry = nullptr;
    eng::GameObject* psSmokeResist = nullptr;
    bool canGetGold = true;
    float curGoldTime = 0;
    eng::Sequence coDelay;

protected:
    void Update() override;

private:
    void RopeOut(FactoryAnimalPointView* lane, std::function<void(int)> done);
    void PullIn(FactoryAnimalPointView* lane, float t, std::function<void(int)> done);
    void ShowEffects(bool show);
    void SetRopeZ(eng::GameObject* rope, float z);
};

}  // namespace Cowboy
