#pragma once
#include <memory>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "minigames/parkour/AnimalPointView.h"

namespace eng {
class Collider;
class GameObject;
}  // namespace eng

namespace ParkourGame {

class ParkourEarnLabel;

// The row of chickens the player steers: sideways only, at a fixed depth. Standing chickens
// join it, equal neighbours merge, obstacles knock chickens off, the finish line ends the run.
class PlayerProxy : public eng::Component {
public:
    void Init();
    void StartGame(bool start);
    void Clear();
    void RefreshView(bool isInit);
    void RecyclePointView(AnimalPointView* view);
    void OnUpdate();
    void OnCompleteUpdate();
    void OnContact(eng::Collider& other);
    void AddAnimal(int insertID, int animalLv);
    AnimalPointView* GetCanMergeView(AnimalPointView& view);
    int GetHeightestLv() const;
    eng::Routine CompleteShow();
    // The row's x limit for its count of chickens: the row stays inside the lanes.
    float RowLimit() const;
    // A floating earning over a laying chicken.
    void ShowEarn(const eng::Vec3& world, double value);

    eng::GameObject* pointTemplate = nullptr;
    float speed = 10;
    float maxDistance = 4;
    float moveX = 0;
    float startPosX = 0;
    eng::Vec3 defaultPos{0.0f};
    eng::Vec3 curPos{0.0f}, targetPos{0.0f};
    float velocity = 0;
    float smoothTime = 0.1f;
    float perAnimalOffsetX = 1;
    std::vector<int> animalLvList;
    std::vector<AnimalPointView*> viewList;
    std::vector<AnimalPointView*> viewPool;
    bool inRun = false;
    bool completeReady = false;
    std::vector<AnimalPointView*> waitCheckList;
    float mergeTime = 0.1f;
    eng::RoutineHandle coDelayMerge;
    bool inMerge = false;

private:
    AnimalPointView* GetPointView();
    void StartMergeCheck();
    eng::Routine CheckMerge();
    void TouchAnimal(eng::Collider& other);
    void TouchObstacle(eng::Collider& other);
    void Forget(AnimalPointView* view);
    int IndexOf(AnimalPointView* view) const;

    std::vector<std::unique_ptr<AnimalPointView>> views_;  // every view ever made
    std::vector<ParkourEarnLabel*> earnPool_;
};

}  // namespace ParkourGame
