#pragma once
#include "engine/scene/Transform.h"

namespace eng {
class Animator;
class GameObject;
class NavMeshAgent;
}  // namespace eng

class MiniGameChickenCtrl;

enum class MiniGameChickenState { Idle = 0, Walk = 1 };

// One chicken of the egg game on its slot: idles, walks to a free walk point laying eggs as it
// goes, pauses when it lays or is tapped.
class MiniGameChickenView {
public:
    static constexpr float idleTime = 1.0f;
    static constexpr float spawnTime = 0.5f;
    static constexpr float pauseTime = 1.0f;
    static constexpr float birthDelay = 0.5f;
    static constexpr float agentSpeed = 2.0f;
    static constexpr float agentRadius = 0.2f;
    static constexpr float arriveDistance = 0.1f;

    MiniGameChickenView(MiniGameChickenCtrl* ctrl, eng::GameObject* slot);

    void SpawnChicken(int id);
    void m_Update(float dt);
    void AddAgent();
    void SpawnEgg();
    void Stop();
    void TouchChicken();
    // The slot back in its first pose, the walk stopped, the model back to the pool.
    void Recycle();
    bool isWalking() const;

    MiniGameChickenCtrl* chickenCtrl = nullptr;
    eng::GameObject* tr = nullptr;
    eng::Vec3 defaultPos{0.0f};
    eng::Quat defaultRot{1, 0, 0, 0};
    eng::NavMeshAgent* m_agent = nullptr;
    eng::GameObject* chickenTr = nullptr;
    eng::GameObject* chickenShadowTr = nullptr;
    eng::Animator* animChicken = nullptr;
    MiniGameChickenState state = MiniGameChickenState::Idle;
    int curChickenID = 1;
    float curTime = 0;
    float curSpawnTime = 0;
    eng::Vec3 targetPos{0.0f};
    eng::GameObject* lastTargetPoint = nullptr;

private:
    void SetAnimatorBool(bool walk);
    void Trigger(const char* name);
    int pauseTicket = 0;
};
