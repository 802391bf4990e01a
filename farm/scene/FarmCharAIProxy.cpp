/*
 * Drives a worker figure as a state machine: Update runs the timers, ChangeState does the entry
 * work of a state, and SetTarget starts a walk that ends in a given next state. From Idle,
 * FindTarget looks for a pen or wanders. A collecting period ends in FinishCollect, which asks
 * FindAnimal for the next animal or, once the job's progress reaches 1, for the way to the sale
 * point. FinishSale hands the reward to the farm view and goes back to Idle. The states Idle,
 * InCollect and InSale share curTime, so whoever ends a period must zero it.
 */
#include "farm/scene/FarmCharAIProxy.h"

#include <cmath>

#include <glm/glm.hpp>

#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "farm/FarmAIInfo.h"
#include "farm/FarmAnimalInfo.h"
#include "farm/FarmMgr.h"
#include "farm/scene/FarmAICtrl.h"
#include "farm/scene/FarmAnimalModelView.h"
#include "farm/scene/FarmAnimalView.h"
#include "farm/scene/FarmSceneUI.h"
#include "farm/scene/FarmView.h"
#include "framework/util/Util.h"

void FarmCharAIProxy::Init(FarmAICtrl* ctrl, FarmAIInfo* info) {
    aiCtrl = ctrl;
    aiInfo = info;
    eng::GameObject* self = gameObject();
    agent = self->GetOrAddComponent<eng::NavMeshAgent>();
    m_anim = self->GetComponentInChildren<eng::Animator>(true);
    spawnPos = transform().position();
    // Starting at the limit lets the first Idle update look for a target without the 3-second
    // wait, unless Reset zeroes the timer before that.
    curTime = idleTime;
    cartonTr = self->Find("carton");
    scissorsTr = self->Find("Scissors_02");
    benchTr = self->Find("SM_Prop_Bench_01");
    if (cartonTr) cartonTr->SetActive(false);
    ShowTools(false, false);
    if (cartonTr) {
        cargoDic[AnimalType::Chicken] = cartonTr->Find("cargoEgg");
        cargoDic[AnimalType::Cow] = cartonTr->Find("cargoMilk");
        cargoDic[AnimalType::Sheep] = cartonTr->Find("cargoWool");
    }
    eng::Camera* camera = ctrl && ctrl->farmView ? ctrl->farmView->m_camera : nullptr;
    progressUI = FarmSceneUI::Attach(self->Find("layEggUI"), "FarmWorkBar", "FarmWorker_" + self->name(), camera);
    imgWorkProgress = progressUI ? Util::GetChildControl<eng::Image>(progressUI, "bg/fill") : nullptr;
    Refresh();
}

bool FarmCharAIProxy::IsMaxLevel() const { return aiInfo && aiInfo->IsMax(); }

void FarmCharAIProxy::ShowTools(bool scissors, bool bench) {
    if (scissorsTr) scissorsTr->SetActive(scissors);
    if (benchTr) benchTr->SetActive(bench);
}

void FarmCharAIProxy::Refresh() {
    if (!aiInfo) return;
    gameObject()->SetActive(aiInfo->Level() >= 1);
    if (agent) agent->speed = aiInfo->GetSpeed();
    // Below max level the animation rate follows the walking speed; at max level Walk also sets
    // the Run flag and the rate stays at 1.
    if (m_anim) m_anim->speed = IsMaxLevel() ? 1.0f : aiInfo->GetSpeed();
    if (progressUI) progressUI->SetActive(aiInfo->inWork);
}

// Brings agent, animator and box back in line with aiState without changing the state. A walking
// figure gets its destination again, and the box follows the animator's Carry flag.
void FarmCharAIProxy::Reset() {
    Walk(aiState == AIState::Walk);
    curTime = 0;
    if (gameObject()->activeSelf() && agent) {
        agent->isStopped = aiState == AIState::Idle;
        if (aiState == AIState::Walk) agent->SetDestination(target);
    }
    if (cartonTr && m_anim) cartonTr->SetActive(m_anim->GetBool("Carry"));
    ShowTools(false, false);
}

void FarmCharAIProxy::Teleport(const eng::Vec3& point) {
    if (agent) agent->Warp(point);
    // Set in addition to the warp, so a figure without an agent moves too.
    transform().SetPosition(point);
}

// The next state is only stored here; CheckAchieveTarget enters it on arrival. The old target
// moves to lastTarget, so that entering Idle can give that point back to the controller.
void FarmCharAIProxy::SetTarget(const eng::Vec3& point, AIState next) {
    lastTarget = target;
    target = point;
    if (agent) agent->SetDestination(point);
    nextState = next;
    ChangeState(AIState::Walk);
}

void FarmCharAIProxy::SetAgentStop(bool stop) {
    if (agent) agent->isStopped = stop;
}

void FarmCharAIProxy::SetAgentAngularSpeed(float speed) {
    if (agent) agent->angularSpeed = speed;
}

void FarmCharAIProxy::Walk(bool on) {
    if (!m_anim) return;
    m_anim->SetBool("Walk", on);
    if (IsMaxLevel()) m_anim->SetBool("Run", on);
}

// Turns the figure about the y axis in 0.5 s, then ends the walk animation and runs the action.
// The agent is stopped with angular speed 0 so that its own steering does not work against the
// tween; entering Walk restores both.
void FarmCharAIProxy::Rotate(const eng::Vec3& point, std::function<void()> action) {
    SetAgentStop(true);
    SetAgentAngularSpeed(0);
    eng::Vec3 dir = point - transform().position();
    dir.y = 0;
    // atan2(x, z) gives the yaw from the +z axis: a direction of (1, 0, 0) gives 90 degrees. A
    // direction of almost no length has no angle and falls back to 0.
    float angle = glm::length(dir) < 1e-15f ? 0.0f : glm::degrees(std::atan2(dir.x, dir.z));
    rotateTween.Kill();
    rotateTween = eng::Tween::Rotate(transform(), {0, angle, 0}, 0.5f).SetLink(this).OnComplete([this, action] {
        Walk(false);
        if (action) action();
    });
}

void FarmCharAIProxy::ChangeState(AIState state) {
    aiState = state;
    switch (state) {
        case AIState::Idle:
            SetAgentStop(true);
            Walk(false);
            // Without a claimed pen, the point the figure has left is handed back; the one it now
            // stands on is target and is not released here.
            if (!animalView && aiCtrl) aiCtrl->RecyclePoint(lastTarget);
            break;
        case AIState::Walk:
            walkTime = 0;
            SetAgentAngularSpeed(240);
            SetAgentStop(false);
            Walk(true);
            break;
        case AIState::InCollect: {
            if (!animalModelView || !animalView) break;
            // The work is reported on arrival at the animal, not when the pen is claimed, so the
            // walk there comes before it.
            if (aiInfo) aiInfo->InWork(animalView->animalInfo, true);
            curAnimalType = animalView->type;
            // Copied for the callback, which runs after the turn and so need not read animalView
            // by then.
            AnimalType type = animalView->type;
            Rotate(animalModelView->GetCollectPos(), [this, type] {
                if (m_anim) m_anim->SetInteger("WorkID", static_cast<int>(type));
                ShowTools(type == AnimalType::Sheep, type == AnimalType::Cow);
                if (cartonTr) cartonTr->SetActive(false);
            });
            break;
        }
        case AIState::InSale:
            // A point one unit toward -z from the target gives a yaw of about 180 degrees; it is
            // not exact because arrival counts from 0.25 units away.
            Rotate(target - eng::Vec3(0, 0, 1), {});
            break;
    }
}

void FarmCharAIProxy::Update() {
    float dt = eng::Runtime::Current().clock().deltaTime();
    switch (aiState) {
        case AIState::Idle:
            curTime += dt;
            if (curTime >= idleTime) {
                curTime = 0;
                FindTarget();
            }
            break;
        case AIState::Walk:
            walkTime += dt;
            CheckAchieveTarget(0.25f);
            break;
        case AIState::InCollect:
            curTime += dt;
            if (curTime >= collectTime) FinishCollect();
            break;
        case AIState::InSale:
            curTime += dt;
            if (curTime >= saleTime) FinishSale();
            break;
    }
    UpdateJobBar();
}

// Runs after each collecting period, not just at the end of the job. The box and Carry stay on
// during the walk to a next animal, and the InCollect turn hides the box again.
void FarmCharAIProxy::FinishCollect() {
    curTime = 0;
    if (animalModelView) animalModelView->Reset();
    animalModelView = nullptr;
    if (m_anim) {
        m_anim->SetInteger("WorkID", 0);
        m_anim->SetBool("Carry", true);
    }
    ShowBox(true);
    ShowTools(false, false);
    FindAnimal();
}

void FarmCharAIProxy::FinishSale() {
    curTime = 0;
    // This raises the view's pile alone. The saved pile got the amount when the job ended, so
    // paying it here as well would count it twice.
    if (aiCtrl && aiCtrl->farmView) aiCtrl->farmView->AddReward(rewardCash, rewardDiamond);
    rewardCash = rewardDiamond = 0;
    if (m_anim) m_anim->SetBool("Carry", false);
    if (cartonTr) cartonTr->SetActive(false);
    ChangeState(AIState::Idle);
}

void FarmCharAIProxy::UpdateJobBar() {
    if (!progressUI || !aiInfo) return;
    bool show = aiInfo->inWork;
    if (progressUI->activeSelf() != show) progressUI->SetActive(show);
    if (show && imgWorkProgress) imgWorkProgress->SetFillAmount(aiInfo->GetProgress());
}

void FarmCharAIProxy::CheckAchieveTarget(float distance) {
    // A stopped agent never counts as arrived, which is why entering Walk must release it. The
    // distance is three-dimensional: an offset of (0.2, 0, 0.1) is about 0.22 long and passes a
    // limit of 0.25.
    if (!agent || agent->isStopped) return;
    if (glm::length(transform().position() - target) <= distance) ChangeState(nextState);
}

void FarmCharAIProxy::ShowBox(bool show) {
    if (cartonTr) cartonTr->SetActive(show);
    for (auto& [type, cargo] : cargoDic) {
        if (cargo) cargo->SetActive(type == curAnimalType);
    }
}

void FarmCharAIProxy::FindTarget() {
    if (FarmMgr::IsNewFarmJsonEnable()) FindAnimal();
    // FindAnimal may have started a walk already, so wandering needs a figure that is still Idle,
    // with no pen claimed and no box in hand. If no point is found, the next try comes after
    // another idleTime.
    if (aiState != AIState::Idle || animalView || (cartonTr && cartonTr->activeSelf()) || !aiCtrl) return;
    eng::Vec3 point;
    if (aiCtrl->RandomTarget(point, false)) SetTarget(point, AIState::Idle);
}

// Chooses the next step from the claimed pen and the job's progress: a finished job leads to the
// sale point, a running one to another animal of the same pen, and a figure without a pen claims
// one first.
void FarmCharAIProxy::FindAnimal() {
    if (!aiInfo || !aiCtrl || !aiCtrl->farmView) return;
    FarmView* view = aiCtrl->farmView;
    if (animalView) {
        if (aiInfo->GetProgress() >= 1) {
            // The job was paid into the saved pile when it ended: carry exactly that.
            rewardCash = aiInfo->creditedCash;
            // Read while animalView still points at the pen, because the lines below release it.
            rewardDiamond = aiInfo->CanRewardDiamond() && animalView->animalInfo ? animalView->animalInfo->GetDiamond() : 0;
            animalView->Use(nullptr, false);
            animalView = nullptr;
            aiInfo->InWork(nullptr, false);
            if (view->salePoint) SetTarget(view->salePoint->transform().position(), AIState::InSale);
            return;
        }
        animalModelView = animalView->GetCanUseAnimal();
    } else {
        // A worker that already has a job goes back to that job's pen; only one without a job gets
        // a random free pen.
        FarmAnimalView* pen = aiInfo->curAnimalInfo ? view->GetAnimalView(aiInfo->curAnimalInfo) : view->GetCanUseAnimalView();
        if (pen) {
            animalModelView = pen->GetCanUseAnimal();
            pen->Use(this, true);
            animalView = pen;
            // Leaving the wander point it stands on for a pen frees the point.
            aiCtrl->RecyclePoint(target);
        }
    }
    // With no ready animal the figure waits in Idle but keeps its claimed pen. Because animalView
    // stays set, FindTarget does not send it wandering.
    if (!animalModelView) {
        ChangeState(AIState::Idle);
        return;
    }
    // The figure stands one unit toward +z from the animal: for an animal at (2, 0, 5) it walks to
    // (2, 0, 6), then turns to the collect position.
    SetTarget(animalModelView->tr->transform().position() + eng::Vec3(0, 0, 1), AIState::InCollect);
}
