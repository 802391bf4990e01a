/*
 * Runs the lanes of cows and animates the noose throw. UseNoose picks the lane in reach, RopeOut
 * flies the loop to it, and PullIn brings the cow back and pays for it, while a miss draws the
 * rope back empty. Both legs share coDelay, so one sequence is in play at a time, and the done
 * callback gets the animal's ID, or 0 for a miss or a golden cow. NooseState decides which hand
 * and rope are visible.
 */
#include "minigames/cowboy/CowboyFactoryView.h"

#include "economy/scene/FxEarnProxy.h"
#include "engine/render3d/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "framework/bus/Send.h"
#include "framework/pool/ObjectPool.h"
#include "framework/util/ToolMgr.h"
#include "framework/window/UIRootTwoD.h"
#include "framework/window/WindowMgr.h"
#include "mainui/MsgTipWindow.h"
#include "minigames/cowboy/CowboyCtrl.h"
#include "minigames/cowboy/CowboyMgr.h"
#include "minigames/cowboy/CowboyRules.h"
#include "minigames/merge/EventEarnLabel.h"

namespace Cowboy {

// Lanes are built once, in the order of the children of Cows, and that order becomes their index.
// A repeated Init keeps them and looks up the hands and ropes again.
void FactoryView::Init(FactoryInfo* info) {
    factoryInfo = info;
    eng::GameObject* self = gameObject();
    if (pointList.empty()) {
        if (eng::GameObject* cows = self->Find("Cows")) {
            for (int i = 0; i < cows->childCount(); ++i) {
                pointList.push_back(std::make_unique<FactoryAnimalPointView>(this, cows->GetChild(i), i));
            }
        }
    }
    animHandDic = {{NooseState::Idle, self->Find("hand_01")},
                   {NooseState::Catch, self->Find("hand_02")},
                   {NooseState::CatchEnd, self->Find("hand_03")}};
    ropeCatchTr = self->Find("Rope_02");
    ropeEndTr = self->Find("Rope_03");
    psAngry = self->Find("Rope_03/fx_angry");
    psSmokeResist = self->Find("Rope_03/fx_SmokeResist");
    ShowEffects(false);
}

void FactoryView::ShowEffects(bool show) {
    for (eng::GameObject* fx : {psAngry, psSmokeResist}) {
        if (fx) fx->SetActive(show);
    }
}

void FactoryView::RefreshCow() {
    for (auto& lane : pointList) lane->RefreshAnimal();
    RefreshNooseState(NooseState::Idle);
}

// Killing the sequence drops its pending callbacks, so a throw cut short here does not call done.
void FactoryView::HideAll() {
    coDelay.Kill();
    ShowEffects(false);
    for (auto& lane : pointList) lane->Recycle(false);
}

void FactoryView::Reset() {
    for (auto& lane : pointList) {
        // Staggers the lanes: lane 0 restarts at 0 and lane 2 at minus two offsets.
        lane->curTime = -FactoryAnimalPointView::offsetTime * static_cast<float>(lane->index);
        lane->Recycle(true);
    }
}

void FactoryView::RefreshNooseState(NooseState next) {
    state = next;
    bool hasNoose = factoryInfo && factoryInfo->NooseCount() > 0;
    auto show = [](eng::GameObject* object, bool on) {
        if (object) object->SetActive(on);
    };
    show(animHandDic[NooseState::Idle], next == NooseState::Idle && hasNoose);
    show(animHandDic[NooseState::Catch], next == NooseState::Catch);
    // The empty hand of CatchEnd also serves as the idle pose when no noose is left.
    show(animHandDic[NooseState::CatchEnd], next == NooseState::CatchEnd || (next == NooseState::Idle && !hasNoose));
    show(ropeCatchTr, next == NooseState::Catch);
    show(ropeEndTr, next == NooseState::CatchEnd);
}

// A change of count during a throw must not reset the hands and ropes; the return to Idle at the
// end of the throw picks up the new count.
void FactoryView::RefreshNoose() {
    if (state == NooseState::Idle) RefreshNooseState(NooseState::Idle);
}

void FactoryView::Update() {
    float dt = eng::Runtime::Current().clock().deltaTime();
    for (auto& lane : pointList) lane->m_Update(dt);
    // The gold timer stops once canGetGold is set and counts on when the flag is cleared
    // elsewhere.
    if (canGetGold) return;
    curGoldTime += dt;
    if (curGoldTime < maxGoldTime) return;
    curGoldTime = 0;
    canGetGold = true;
}

// Rolls a number from 1 to the sum of the weights and lets PickLevel map it to a level, so a
// weight of 30 in a sum of 100 stands for 30 percent.
int FactoryView::GetRandomAnimalID() const {
    CowboyMgr& mgr = CowboyMgr::Instance();
    auto weights = CowboyRules::LevelWeights(factoryInfo ? factoryInfo->AnimalLv() : 1);
    int sum = 0;
    for (const auto& w : weights) sum += w.weight;
    int r = ToolMgr::Instance().RangeWithMax(1, sum);
    return mgr.GetAnimalID(CowboyRules::PickLevel(weights, r));
}

// Takes the first Normal or AD lane whose cow has a lower ID, so golden and double cows are not
// replaced, nor is a cow of the same ID. The lane still belongs to pointList.
FactoryAnimalPointView* FactoryView::GetCanADCow(int animalID) {
    for (auto& lane : pointList) {
        bool plain = lane->animalType == CowboyAnimalType::Normal || lane->animalType == CowboyAnimalType::AD;
        if (plain && lane->curAnimalID < animalID) return lane.get();
    }
    return nullptr;
}

bool FactoryView::CanAddADCow(int lv) { return GetCanADCow(CowboyMgr::Instance().GetAnimalID(lv)) != nullptr; }

void FactoryView::AddADCow(int lv) {
    int id = CowboyMgr::Instance().GetAnimalID(lv);
    FactoryAnimalPointView* lane = GetCanADCow(id);
    if (!lane) return;
    lane->SetAnimalID(id, true);
    if (lane->animalTr) ObjectPool::Instance().PlayFx("FX_Change", 1.0f, lane->animalTr->transform().position(), glm::vec3(1.0f));
}

FactoryAnimalPointView* FactoryView::CatchLane() {
    for (auto& lane : pointList) {
        if (lane->InCatchRange()) return lane.get();
    }
    return nullptr;
}

void FactoryView::SetRopeZ(eng::GameObject* rope, float z) {
    glm::vec3 pos = rope->transform().localPosition();
    pos.z = z;
    rope->transform().SetLocalPosition(pos);
    // The line back to the cowboy's hand stretches with the loop.
    if (eng::GameObject* line = rope->Find("line")) {
        // For a centered line of unit length, z 4 puts its middle at -2 and scales it to 4, so it
        // spans from the loop back to the hand. The lower bound keeps the scale from reaching
        // zero.
        line->transform().SetLocalPosition({0, 0, -z / 2});
        line->transform().SetLocalScale({1, 1, std::max(0.01f, z)});
    }
}

void FactoryView::UseNoose(std::function<void(int)> done) {
    RefreshNooseState(NooseState::Catch);
    // The catch is decided at the moment of the throw, not when the loop arrives.
    FactoryAnimalPointView* lane = CatchLane();
    RopeOut(lane, std::move(done));
}

// The loop flies straight out to the caught lane (lane 0's distance for a miss).
void FactoryView::RopeOut(FactoryAnimalPointView* lane, std::function<void(int)> done) {
    FactoryAnimalPointView* target = lane ? lane : (pointList.empty() ? nullptr : pointList[0].get());
    // The fallback distance of 4 applies when there are no lanes at all.
    float z = target ? target->laneZ() : 4.0f;
    // The speed is constant, so farther lanes take longer: z 8 at speed 4 gives t 2.
    float t = z / cathcSpeed;
    if (!ropeCatchTr || !ropeEndTr) {
        // Here done runs before UseNoose has returned.
        done(0);
        return;
    }
    SetRopeZ(ropeCatchTr, 0);
    coDelay.Kill();
    coDelay = eng::Sequence();
    coDelay.Append(eng::Tween::Value(0, z, t, [this](float v) { SetRopeZ(ropeCatchTr, v); }).SetEase(eng::Ease::Linear));
    // Runs when the loop arrives. The ending rope takes over at the same z, so the swap shows no
    // jump.
    coDelay.AppendCallback([this, lane, z, t, done] {
        SetRopeZ(ropeEndTr, z);
        RefreshNooseState(NooseState::CatchEnd);
        if (lane) {
            PullIn(lane, t, done);
            return;
        }
        // A miss draws the empty rope back in the same time it took to fly out.
        coDelay = eng::Sequence();
        coDelay.Append(eng::Tween::Value(z, 0, t, [this](float v) { SetRopeZ(ropeEndTr, v); }).SetEase(eng::Ease::Linear));
        coDelay.AppendCallback([this, done] {
            RefreshNooseState(NooseState::Idle);
            done(0);
        });
        coDelay.SetLink(this);
    });
    coDelay.SetLink(this);
}

// The caught cow is pulled in, one lane a step; a golden cow opens its window, a cow that has
// no free slot runs off.
void FactoryView::PullIn(FactoryAnimalPointView* lane, float t, std::function<void(int)> done) {
    bool isDouble = lane->animalType == CowboyAnimalType::Double;  // read before the catch resets it
    bool gold = lane->animalType == CowboyAnimalType::Gold;
    // Read now and used again when the pull ends, so the ending matches the slots as they were at
    // the catch.
    bool fit = factoryInfo && factoryInfo->CanAddAnimal();
    int id = lane->curAnimalID;
    lane->Catch(ropeEndTr);
    ShowEffects(true);
    if (!gold) {
        CowboyMgr& mgr = CowboyMgr::Instance();
        int lv = mgr.GetAnimalLv(id);
        double reward = CowboyRules::CatchReward(lv, isDouble);
        // The coins are credited before the pull starts, so hiding the scene midway does not lose
        // them. The flying icons and the label below are display only.
        mgr.AddCoin(reward);
        glm::vec3 at = ropeEndTr->transform().position();
        eng::Camera* camera = CowboyCtrl::Instance().m_camera;
        UIRootTwoD* root = UIRootTwoD::Instance();
        auto* canvas = root && root->systemCanvas ? root->systemCanvas->GetComponent<eng::Canvas>() : nullptr;
        if (camera && canvas) {
            glm::vec3 screen = camera->WorldToScreenPoint(at);
            // A double cow sends twice the icons: an icon count of 3 becomes 6.
            Send::SendMsg(SendType::CBShowFlyCoin,
                          {canvas->ScreenToWorld({screen.x, screen.y}), (isDouble ? 2 : 1) * CowboyRules::IconCount(lv)});
        }
        if (FxEarnProxy* fx = EventEarnLabel::Make(gameObject(), at + glm::vec3(0.5f, 1, 0), camera, 2)) fx->Use(reward, false);
    }
    // Lane 0 of 5 takes 5 steps and lane 4 takes 1. The minimum of 1 protects the divisions below.
    int steps = std::max(1, static_cast<int>(pointList.size()) - lane->index);
    float z0 = ropeEndTr->transform().localPosition().z;
    // The moving time adds up to 3 * t whatever the number of steps: t 0.5 over 5 steps gives 0.3
    // each.
    float pull = 3 * t / static_cast<float>(steps);
    coDelay = eng::Sequence();
    for (int i = 0; i < steps; ++i) {
        // With z0 10 and 5 steps, step 1 moves from 8 to 6, and the last step ends at the hand.
        float from = z0 - z0 / steps * i, to = z0 - z0 / steps * (i + 1);
        coDelay.Append(eng::Tween::Value(from, to, pull, [this](float v) { SetRopeZ(ropeEndTr, v); }));
        // An empty tween used as a 0.2 pause between steps.
        coDelay.Append(eng::Tween::Value(0, 1, 0.2f, [](float) {}));
    }
    coDelay.AppendCallback([this, lane, gold, fit, id, done] {
        ShowEffects(false);
        // A golden cow needs no slot, so its lane is recycled even when the board is full.
        if (fit || gold) {
            lane->Recycle(true);
            if (gold) {
                eng::Log::Info("Cowboy: the golden cow is caught");
                WindowMgr::Instance().OpenWindow("CowboyGoldenWindow");
            }
        } else {
            lane->Escape();
            if (MsgTipWindow* tip = MsgTipWindow::Instance()) tip->ShowTip("No slot available", false, 250);
        }
        // Idle comes back before done, so a noose change sent from within done gets through
        // RefreshNoose, which ignores the other states.
        RefreshNooseState(NooseState::Idle);
        done(gold ? 0 : id);
    });
    coDelay.SetLink(this);
}

}  // namespace Cowboy
