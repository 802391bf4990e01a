/*
 * Steers the row and keeps its make-up while the run lasts. animalLvList holds the levels and
 * viewList the matching views, index for index, and RefreshView pushes the levels into the views
 * after a change. OnUpdate moves the row, while OnContact sorts collisions into joining, being
 * knocked off or finishing. A joined chicken is queued in waitCheckList, and the CheckMerge
 * routine works through that queue, merging equal neighbours one pair at a time. Views go back to
 * viewPool for reuse and stay owned by views_.
 */
#include "minigames/parkour/PlayerProxy.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/SmoothDamp.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "framework/pool/ObjectPool.h"
#include "minigames/parkour/ParkourEarnLabel.h"
#include "minigames/parkour/ParkourGameCtrl.h"

namespace ParkourGame {

namespace {
constexpr const char* kAnimalTag = "AnimalPoint";
constexpr const char* kObstacleTag = "Obstacle";
constexpr const char* kFinalTag = "PG_Final";

// Accepts one to three digits only, so stoi can neither throw nor overflow: "12" gives 12, while
// "a1" and "1234" are refused and leave lv alone.
bool ParseLevel(const std::string& name, int& lv) {
    if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos || name.size() > 3) return false;
    lv = std::stoi(name);
    return true;
}
}  // namespace

void PlayerProxy::Init() {
    pointTemplate = gameObject()->Find("point");
    if (pointTemplate) pointTemplate->SetActive(false);
    defaultPos = transform().position();
}

// Both directions clear the run flags. A start does not empty viewList, so the previous run has to
// be stopped first; the new row is one chicken of level 1.
void PlayerProxy::StartGame(bool start) {
    inRun = false;
    completeReady = false;
    if (!start) {
        Clear();
        return;
    }
    startPosX = 0;
    velocity = 0;
    curPos = targetPos = defaultPos;
    transform().SetPosition(defaultPos);
    animalLvList = {1};
    RefreshView(true);
}

void PlayerProxy::Clear() {
    if (coDelayMerge) StopRoutine(coDelayMerge);
    coDelayMerge.reset();
    inMerge = false;
    waitCheckList.clear();
    animalLvList.clear();
    // The loop runs over a copy because RecyclePointView erases from viewList, which would
    // invalidate a loop over the list itself.
    std::vector<AnimalPointView*> shown = viewList;
    for (AnimalPointView* view : shown) view->ClearData();
}

// Pooled views are used first. viewList and viewPool hold plain pointers, which stay valid when
// views_ grows because each view is its own heap object. The caller has to put the result in
// viewList and handle null.
AnimalPointView* PlayerProxy::GetPointView() {
    if (!viewPool.empty()) {
        AnimalPointView* view = viewPool.front();
        viewPool.erase(viewPool.begin());
        return view;
    }
    if (!pointTemplate) return nullptr;
    // Copies of the row template come from the pool under the template's parent.
    eng::GameObject* copy = ObjectPool::Instance().Get("ParkourGame", "PlayerPoint", pointTemplate->parent());
    if (!copy) return nullptr;
    views_.push_back(std::make_unique<AnimalPointView>(this, copy));
    return views_.back().get();
}

// Adds views when there are fewer than levels but never removes any; whoever erases a level must
// also see its view out of viewList.
void PlayerProxy::RefreshView(bool isInit) {
    for (size_t i = 0; i < animalLvList.size(); ++i) {
        if (i >= viewList.size()) {
            AnimalPointView* view = GetPointView();
            if (!view) return;
            viewList.push_back(view);
        }
        viewList[i]->SetData(static_cast<int>(i), animalLvList[i], isInit);
    }
}

void PlayerProxy::RecyclePointView(AnimalPointView* view) {
    Forget(view);
    // A view pooled twice could later be handed to two places in the row, hence the search.
    if (std::find(viewPool.begin(), viewPool.end(), view) == viewPool.end()) viewPool.push_back(view);
}

void PlayerProxy::Forget(AnimalPointView* view) {
    std::erase(viewList, view);
    std::erase(waitCheckList, view);
}

int PlayerProxy::IndexOf(AnimalPointView* view) const {
    auto it = std::find(viewList.begin(), viewList.end(), view);
    return it == viewList.end() ? -1 : static_cast<int>(it - viewList.begin());
}

// Half the row's width is taken off maxDistance: one chicken may move 3.5 to either side, two may
// move 3, and eight cannot move at all.
float PlayerProxy::RowLimit() const {
    float h = static_cast<float>(animalLvList.size()) * 0.5f;
    return std::max(0.0f, maxDistance - h);
}

void PlayerProxy::OnUpdate() {
    eng::Input* input = eng::Runtime::Current().Get<eng::Input>();
    float width = std::max(1.0f, eng::Canvas::ScreenSize().x);
    if (input) {
        if (input->GetPointerDown()) startPosX = input->pointerPosition().x;
        if (input->GetPointer()) {
            // The press that starts the run is consumed in the Idle state, so this method may
            // first see the pointer already held. An anchor of 0 means none is set, and taking the
            // current position avoids a jump.
            if (startPosX == 0) startPosX = input->pointerPosition().x;
            // The drag is a share of the screen width, measured from the previous frame: 108
            // pixels on a 1080 wide screen give 0.1, which moves the target by 1 at speed 10.
            moveX = (input->pointerPosition().x - startPosX) / width;
            targetPos.x += moveX * speed;
            startPosX = input->pointerPosition().x;
        }
    }
    float limit = RowLimit();
    // The limit is applied every frame, as it shrinks when chickens join.
    targetPos.x = std::clamp(targetPos.x, defaultPos.x - limit, defaultPos.x + limit);
    if (curPos.x != targetPos.x) {
        float dt = eng::Runtime::Current().clock().deltaTime();
        curPos.x = eng::SmoothDamp(curPos.x, targetPos.x, velocity, smoothTime, dt);
        transform().SetPosition(curPos);
        for (AnimalPointView* view : viewList) view->Rotate(curPos.x - targetPos.x);
    }
    for (AnimalPointView* view : viewList) view->OnUpdate();
}

void PlayerProxy::OnCompleteUpdate() {
    if (!completeReady) return;
    for (AnimalPointView* view : viewList) view->OnCompleteUpdate();
}

void PlayerProxy::OnContact(eng::Collider& other) {
    if (ParkourGameCtrl::Instance().state != ParkourGameState::Battle) return;
    const std::string& tag = other.tag();
    if (tag == kAnimalTag) TouchAnimal(other);
    else if (tag == kObstacleTag) TouchObstacle(other);
    else if (tag == kFinalTag) ParkourGameCtrl::Instance().Complete(GetHeightestLv());
}

// The collider goes off first so that one standing chicken is handled once. The first view within
// 1.0 of it in row space decides the place: beside index 2 at x 0.5, a touch at 0.9 inserts at 3
// and one at 0.2 inserts at 2.
void PlayerProxy::TouchAnimal(eng::Collider& other) {
    other.SetEnabled(false);
    float p = transform().InverseTransformPoint(other.transform().position()).x;
    AnimalPointView* near = nullptr;
    for (AnimalPointView* view : viewList) {
        if (view->animalLv != 0 && std::fabs(p - view->curPosX) <= 1.0f) {
            near = view;
            break;
        }
    }
    if (!near) return;
    other.gameObject()->SetActive(false);
    int lv = 0;
    if (!ParseLevel(other.gameObject()->name(), lv)) return;
    int insert = std::max(0, p >= near->curPosX ? near->index + 1 : near->index);
    AddAnimal(insert, lv);
}

// With room left, the chicken gets its own place. In a full row of eight it takes over a slot
// instead: level 3 on a 3 makes a 4, level 3 on a 5 leaves a 3, and two of the top level do not
// merge. An insert position of 8 falls back to slot 7.
void PlayerProxy::AddAnimal(int insertID, int lv) {
    AnimalPointView* changed = nullptr;
    if (static_cast<int>(animalLvList.size()) < ParkourGameCtrl::maxPlayerCount) {
        insertID = std::clamp(insertID, 0, static_cast<int>(animalLvList.size()));
        AnimalPointView* view = GetPointView();
        if (!view) return;
        animalLvList.insert(animalLvList.begin() + insertID, lv);
        viewList.insert(viewList.begin() + insertID, view);
        view->SetData(insertID, lv, false);
        changed = view;
    } else {
        insertID = std::min(insertID, static_cast<int>(animalLvList.size()) - 1);
        changed = viewList[insertID];
        int& slot = animalLvList[insertID];
        bool merge = slot == lv && lv < ParkourGameCtrl::Instance().maxAnimalLv();
        slot = merge ? lv + 1 : lv;
        changed->ChangeAnimal(slot, merge);
    }
    RefreshView(false);
    waitCheckList.push_back(changed);
    StartMergeCheck();
}

// One routine serves the whole queue. If it is still running it will reach the new entry, and a
// second one could merge the same pair.
void PlayerProxy::StartMergeCheck() {
    if (coDelayMerge && !coDelayMerge->done) return;
    coDelayMerge = StartRoutine(CheckMerge(), "CheckMerge");
}

// The left neighbour wins over the right when both match. A view that has left the row, or is at
// the top level, has no partner.
AnimalPointView* PlayerProxy::GetCanMergeView(AnimalPointView& view) {
    int top = ParkourGameCtrl::Instance().maxAnimalLv();
    int i = IndexOf(&view);
    if (i < 0 || view.animalLv >= top) return nullptr;
    for (int j : {i - 1, i + 1}) {
        if (j >= 0 && j < static_cast<int>(viewList.size()) && viewList[j]->animalLv == view.animalLv) return viewList[j];
    }
    return nullptr;
}

// The queued view c moves into its neighbour m, which survives one level higher and is queued
// again at the front, so merges chain. With c first in {1, 1, 2}, the list becomes {1, 2, 2}, then
// {2, 2} once c is gone, then {2, 3} and finally {3}.
eng::Routine PlayerProxy::CheckMerge() {
    while (!waitCheckList.empty()) {
        co_await eng::WaitSeconds{mergeTime};
        // Clear or an obstacle can change the queue during the wait, so it is tested again before
        // front().
        if (waitCheckList.empty()) break;
        AnimalPointView* c = waitCheckList.front();
        AnimalPointView* m = GetCanMergeView(*c);
        if (!m) {
            std::erase(waitCheckList, c);
            continue;
        }
        int mi = IndexOf(m);
        ++animalLvList[mi];
        inMerge = true;
        c->MergeTo(*m, mergeTime, [this, c, m] {
            m->PlayMergeFx();
            // The index of c is looked up before ClearData, while c is still in viewList; its
            // level has to go from the same place.
            int ci = IndexOf(c);
            if (ci >= 0) animalLvList.erase(animalLvList.begin() + ci);
            c->ClearData();
            inMerge = false;
            RefreshView(false);
        });
        co_await eng::WaitSeconds{mergeTime};
        std::erase(waitCheckList, c);
        if (IndexOf(m) >= 0 && std::find(waitCheckList.begin(), waitCheckList.end(), m) == waitCheckList.end()) {
            waitCheckList.insert(waitCheckList.begin(), m);
        }
    }
    coDelayMerge.reset();
}

// A merge under way is finished first, because until its callback runs c still has a level in the
// list beside the already raised m. The merge routine is then stopped, as it holds pointers to
// views that may be hit, and restarted at the end if the queue is not empty.
void PlayerProxy::TouchObstacle(eng::Collider& other) {
    for (AnimalPointView* view : viewList) {
        if (view->Merging()) {
            view->FinishMerge();
            // That callback can change viewList, so the loop must not go on.
            break;
        }
    }
    if (coDelayMerge) StopRoutine(coDelayMerge);
    coDelayMerge.reset();
    eng::Bounds bounds = other.WorldBounds();
    float b = bounds.max.x - bounds.min.x;
    float p = transform().InverseTransformPoint(other.transform().position()).x;
    // Going backwards keeps the lower indices valid when an entry is erased.
    for (int i = static_cast<int>(viewList.size()) - 1; i >= 0; --i) {
        AnimalPointView* view = viewList[i];
        if (view->animalLv <= 0) continue;
        // A chicken counts as 1 wide. An obstacle 2 wide at x 1 covers 0 to 2, so a chicken at
        // -0.5 just touches it and is hit, while one at -1 is missed.
        if (view->curPosX + 0.5f < p - b / 2 || view->curPosX - 0.5f > p + b / 2) continue;
        animalLvList.erase(animalLvList.begin() + i);
        eng::Vec3 at = view->itemGo->transform().position();
        // Clamping the chicken's position to the bounds gives their nearest point as the place of
        // impact.
        eng::Vec3 hit = glm::clamp(at, bounds.min, bounds.max);
        std::erase(waitCheckList, view);
        view->Hit(hit);
    }
    // All colliders of the obstacle go off, so it cannot strike the remaining row again.
    for (const auto& component : other.gameObject()->components()) {
        if (auto* collider = dynamic_cast<eng::Collider*>(component.get())) collider->SetEnabled(false);
    }
    if (animalLvList.empty()) {
        ParkourGameCtrl::Instance().Complete(0);
        return;
    }
    RefreshView(false);
    if (!waitCheckList.empty()) StartMergeCheck();
}

// An empty row gives 0, which Complete takes as a lost run.
int PlayerProxy::GetHeightestLv() const {
    int top = 0;
    for (int lv : animalLvList) top = std::max(top, lv);
    return top;
}

// The chickens take 1 second to reach their places and 0.25 to turn. Only then does completeReady
// let OnCompleteUpdate through; CompleteRoutine waits for all of it.
eng::Routine PlayerProxy::CompleteShow() {
    inRun = false;
    curPos = defaultPos;
    for (AnimalPointView* view : viewList) {
        view->Complete({defaultPos.x + view->curPosX, defaultPos.y + 1.2f, defaultPos.z + 5}, 1.0f);
    }
    co_await eng::WaitSeconds{1.0f};
    for (AnimalPointView* view : viewList) view->CompleteRot({20, 0, 0}, 0.25f);
    co_await eng::WaitSeconds{0.25f};
    completeReady = true;
}

// A label returns itself to earnPool_ through the callback given at Init, so new ones are created
// only while all the others are in use.
void PlayerProxy::ShowEarn(const eng::Vec3& world, double value) {
    ParkourEarnLabel* label = nullptr;
    if (!earnPool_.empty()) {
        label = earnPool_.back();
        earnPool_.pop_back();
    } else {
        auto* object = eng::GameObject::Create("coinCount", ParkourGameCtrl::Instance().itemGo);
        label = object->AddComponent<ParkourEarnLabel>();
        label->Init(ParkourGameCtrl::Instance().m_camera, [this](ParkourEarnLabel* done) { earnPool_.push_back(done); });
    }
    label->transform().SetPosition(world);
    label->Use(value);
}

}  // namespace ParkourGame
