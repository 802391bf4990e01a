/*
 * Runs a fight as alternating rounds between the player's stage and the enemy's. StartFight builds
 * both sides and pans the camera from the enemy back to the player; then Update turns a drag into
 * a launch velocity and fires on release. DelayFire and DelayEnemy each play a whole volley before
 * calling ChangeState, which either hands over the turn or ends the fight. Eggs report back
 * through EggHit and EggHitRange, which use the current round to tell attacker from defender.
 * StartFight with false stops the routines before it gives the stages back.
 */
#include "minigames/eggshot/EggShotFightView.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render3d/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "framework/pool/ObjectPool.h"
#include "framework/refdata/RefEggShotLevel.h"
#include "framework/sound/SettingsMgr.h"
#include "framework/startup/CoDelegator.h"
#include "framework/window/WindowMgr.h"
#include "minigames/eggshot/EggShotAim.h"
#include "minigames/eggshot/EggShotCtrl.h"
#include "minigames/eggshot/EggShotFightStageView.h"
#include "minigames/eggshot/EggShotMgr.h"
#include "minigames/eggshot/FarmEggShotGameOverWindow.h"
#include "minigames/eggshot/FarmEggShotGameWindow.h"
#include "minigames/eggshot/TrajectoryProxy.h"
#include "platform/ads/TavoAdMgr.h"

namespace {

bool Running(const eng::RoutineHandle& h) { return h && !h->done; }

// Pads the stage id to match pool names, so id 3 gives stage_03.
std::string TwoDigits(int id) {
    char text[16];
    std::snprintf(text, sizeof(text), "%02d", id);
    return text;
}

// Looked up afresh on every call and null while the window is closed, so callers test it each
// time.
FarmEggShotGameWindow* GameWindow() {
    WindowMgr& windows = WindowMgr::Instance();
    if (!windows.IsOpen("FarmEggShotGameWindow")) return nullptr;
    return dynamic_cast<FarmEggShotGameWindow*>(windows.GetWindow("FarmEggShotGameWindow"));
}

}  // namespace

void EggShotFightView::Init() {
    // The camera doubles as the mark that setup is done, which keeps envList from being filled
    // twice.
    if (m_camera) return;
    eng::GameObject* root = gameObject();
    if (eng::GameObject* cam = root->Find("EnvEggShot/Camera")) m_camera = cam->GetComponent<eng::Camera>();
    if (eng::GameObject* envs = root->Find("EnvEggShot")) {
        for (int i = 0; i < envs->childCount(); ++i) {
            if (envs->GetChild(i)->name().find("EnvEggShot") != std::string::npos) envList.push_back(envs->GetChild(i));
        }
    }
    playerPoint = root->Find("Player");
    playerFirePoint = root->Find("Player/firePoint");
    enemyPoint = root->Find("Enemy");
    enemyFirePoint = root->Find("Enemy/firePoint");
    if (eng::GameObject* line = root->Find("Player/firePoint/targetLine")) targetLine = line->GetOrAddComponent<TrajectoryProxy>();
    if (eng::GameObject* line = root->Find("Player/firePoint/curLine")) curLine = line->GetOrAddComponent<TrajectoryProxy>();
    if (!m_camera) return;
    eng::Transform& cam = m_camera->gameObject()->transform();
    defaultCameraPos = cam.position();
    glm::vec3 f = cam.forward();
    float a = glm::degrees(std::atan2(f.x, f.z));
    float px = playerPoint ? playerPoint->transform().position().x : 0;
    // The z distance the camera must keep from a point to have it in the middle of its view. With
    // the camera at x 10, the player at x 0 and a yaw of -45 degrees this is -10 * tan(45), so the
    // camera stands 10 below the target's z.
    cameraOffsetZ = (px - defaultCameraPos.x) * std::tan(glm::radians(90 - std::fabs(a)));
}

// Signed, so it is negative when things fall downward. Code that needs the strength takes the
// absolute value.
float EggShotFightView::Gravity() const {
    auto* physics = eng::Runtime::Current().Get<eng::Physics>();
    return physics ? physics->gravity.y : -9.81f;
}

// Reads the level's stage id, so refLevel has to be set first. Init returns at once for a stage
// that has been used before.
EggShotFightStageView* EggShotFightView::MakeStage(const char* prefix, eng::GameObject* parent) const {
    eng::GameObject* object = ObjectPool::Instance().Get("EggShot", prefix + TwoDigits(refLevel->StageID), parent);
    if (!object) return nullptr;
    object->SetActive(true);
    auto* stage = object->GetOrAddComponent<EggShotFightStageView>();
    stage->Init();
    return stage;
}

void EggShotFightView::StartFight(bool start, RefEggShotLevel* row) {
    if (!start) {
        // The enemy's aiming tween refers to variables inside the DelayEnemy routine, so it has to
        // be killed before that routine is stopped. The routines in turn use the stages and must
        // stop before these are recycled.
        if (tweenerEnemyReady.active()) tweenerEnemyReady.Kill();
        for (auto* routine : {&coDelayStart, &coDelayFire, &coDelayEnemy, &coDelayGameOver}) {
            if (Running(*routine)) CoDelegator::StopRoutine(*routine);
        }
        for (EggShotFightStageView** stage : {&playerStageView, &enemyStageView}) {
            if (*stage) (*stage)->Recycle();
            *stage = nullptr;
        }
        gameObject()->SetActive(false);
        return;
    }
    refLevel = row;
    isHold = false;
    // EnvID counts from 1, so 1 shows the first entry of envList.
    for (size_t i = 0; i < envList.size(); ++i) envList[i]->SetActive(static_cast<int>(i) + 1 == row->EnvID);
    EggShotCtrl& ctrl = EggShotCtrl::Instance();
    double power = EggShotMgr::GetPower(ctrl.playerMaxLv);
    double hp = EggShotMgr::GetHP(ctrl.playerMaxLv);
    playerStageView = MakeStage("stage_", playerPoint);
    if (playerStageView) playerStageView->StartFight(ctrl.playerTeam, ctrl.playerMaxLv, hp, power, false);
    std::vector<int> enemies = row->GetEnemyTeam();
    double enemyPower = EggShotMgr::CheckEnemyData(EggShotMgr::GetPower(row->EnemyMaxLv) * row->DifficultMul, power);
    double enemyHP = EggShotMgr::CheckEnemyData(EggShotMgr::GetHP(row->EnemyMaxLv) * row->DifficultMul, hp);
    bool boss = EggShotMgr::IsBoss(row->Level);
    if (boss) {
        // Applied after CheckEnemyData, so the boss factor multiplies the checked values.
        enemyPower *= EggShotMgr::bossMul;
        enemyHP *= EggShotMgr::bossMul;
    }
    enemyStageView = MakeStage("enemy_", enemyPoint);
    if (enemyStageView) enemyStageView->StartFight(enemies, row->EnemyMaxLv, enemyHP, enemyPower, boss);
    if (m_camera) {
        // The view opens on the enemy side; DelayStart later pans it to the player.
        m_camera->gameObject()->transform().SetPosition(
            {defaultCameraPos.x, defaultCameraPos.y, enemyPoint->transform().position().z + cameraOffsetZ});
    }
    coDelayStart = CoDelegator::StartRoutine(DelayStart(), "EggShotFightView.DelayStart");
    state = EggShotFightState::PlayerRound;
    fireForce = GetForce({0, 0});
    // Needs the placed team, because the point is taken from a living chicken.
    RefreshFirePoint(playerStageView, playerFirePoint);
    gameObject()->SetActive(true);
}

glm::vec3 EggShotFightView::GetForce(glm::vec2 drag) const {
    return EggShotAim::GetForce(drag, playerFirePoint->transform().position(), enemyPoint->transform().position(),
                                Gravity());
}

void EggShotFightView::MoveCameraZ(float z, float time, bool easeInSine) {
    if (!m_camera) return;
    eng::Transform& cam = m_camera->gameObject()->transform();
    glm::vec3 to = cam.position();
    to.z = z;
    // Only one pan may run at a time, as two would fight over the position. Update also takes no
    // input while this tween is active.
    if (tweenerCamera.active()) tweenerCamera.Kill();
    tweenerCamera = eng::Tween::Move(cam, to, time).SetEase(easeInSine ? eng::Ease::InSine : eng::Ease::Linear);
}

void EggShotFightView::ShowLine(TrajectoryProxy* line, glm::vec3 force) const {
    if (!line) return;
    float g = std::fabs(Gravity());
    // Passes the forward speed z as the line's x and drops the sideways part, so the curve is flat
    // and starts at the line's own origin.
    line->UpdateTrajectory({0, 0, 0}, {force.z, force.y, 0}, g, g);
}

// Puts the launch point one unit above and one unit behind the middle living chicken's place, with
// x fixed at 0. It uses the place's facing, which does not change when the chicken on it turns to
// aim. With nobody alive the point stays where it was.
void EggShotFightView::RefreshFirePoint(EggShotFightStageView* stage, eng::GameObject* firePoint) const {
    if (!stage || !firePoint) return;
    eng::Transform* centre = stage->GetCenterChicken();
    if (!centre) return;
    glm::vec3 c = centre->position(), f = centre->forward();
    firePoint->transform().SetPosition({0, c.y - f.y + 1, c.z - f.z});
}

// Picks a new random enemy and draws the arc that would reach it. This is a hint for the player;
// the shot itself uses fireForce.
void EggShotFightView::RefreshTargetEnemy() {
    targetEnemy = enemyStageView ? enemyStageView->GetTargetPoint() : nullptr;
    if (!targetEnemy) return;
    targetForce = EggShotAim::GetTargetForce(playerFirePoint->transform().position(),
                                             targetEnemy->ItemGO->transform().position(), 4, Gravity());
    ShowLine(targetLine, targetForce);
}

void EggShotFightView::SetTimer(bool show) const {
    if (FarmEggShotGameWindow* window = GameWindow()) window->ShowTimeCounter(show);
}

eng::Routine EggShotFightView::DelayStart() {
    if (targetLine) targetLine->ClearDots();
    if (curLine) curLine->ClearDots();
    co_await eng::WaitSeconds{0.5f};
    MoveCameraZ(defaultCameraPos.z, 1.0f, false);
    // The aiming hint appears only once the pan is over, which is also when Update begins to take
    // input.
    co_await eng::WaitWhile{[this] { return tweenerCamera.active(); }};
    if (FarmEggShotGameWindow* window = GameWindow()) window->ShowGuide(true);
    tweenerCamera = {};
    RefreshTargetEnemy();
}

// The enemy's turn is not listed here because Update already rules it out by state.
bool EggShotFightView::Busy() const {
    return Running(coDelayStart) || tweenerCamera.active() || Running(coDelayFire) || Running(coDelayGameOver);
}

void EggShotFightView::Update() {
    if (state != EggShotFightState::PlayerRound || Busy() || !playerStageView) return;
    // Input is also ignored when more than two windows are open or the player's team is down.
    if (WindowMgr::Instance().openList.size() > 2 || playerStageView->GetCurHP() <= 0) return;
    eng::Input* input = eng::Runtime::Current().Get<eng::Input>();
    if (!input) return;
    if (input->GetPointerDown()) {
        firstInputPos = input->pointerPosition();
        isHold = true;
        SetTimer(false);
        SettingsMgr::Instance().Vibrate();
    }
    // A release counts only if its press was seen in this round, so a finger already down when the
    // turn begins fires nothing.
    if (!isHold) return;
    if (input->GetPointer()) {
        // The drag is measured from the point of the press, so it does not matter where on the
        // screen it starts.
        fireForce = GetForce(input->pointerPosition() - firstInputPos);
        playerStageView->RefreshForward(fireForce);
        ShowLine(curLine, fireForce);
    }
    if (input->GetPointerUp()) {
        // Fires with the velocity from the last held frame, the one the line on screen showed.
        PlayerFire();
        SettingsMgr::Instance().Vibrate();
    }
}

void EggShotFightView::PlayerFire() {
    if (FarmEggShotGameWindow* window = GameWindow()) window->ShowGuide(false);
    SetTimer(false);
    isHold = false;
    if (targetLine) targetLine->ClearDots();
    if (curLine) curLine->ClearDots();
    coDelayFire = CoDelegator::StartRoutine(DelayFire(), "EggShotFightView.DelayFire");
}

eng::Routine EggShotFightView::DelayFire() {
    float t = 0;
    // GetForcePath also fills t with the flight time, which sets both the speed of the eggs and
    // the wait below.
    std::vector<glm::vec3> path = EggShotAim::GetForcePath(playerFirePoint->transform().position(), fireForce, Gravity(), t);
    MoveCameraZ(enemyPoint->transform().position().z + cameraOffsetZ, fireFlyTime, true);
    if (playerStageView) co_await CoDelegator::StartRoutine(playerStageView->Fire(path, t));
    // Waits for the last egg to finish plus half a second. With t = 1.2 the last egg leaves at
    // about 0.6, ends at 1.8, and the round changes at about 2.3. Clearing inFire earlier would
    // switch off the hit tests of eggs still flying.
    co_await eng::WaitSeconds{t + 0.5f};
    if (playerStageView) playerStageView->inFire = false;
    ChangeState(EggShotFightState::EnemyRound);
}

// The enemy aims in two visible steps: it sweeps the target point along z to its chosen spot, then
// raises the arc from 1 to a random height. Each step recomputes enemyFireForce, so the volley
// leaves along the aim last shown.
eng::Routine EggShotFightView::DelayEnemy() {
    glm::vec3 origin = enemyFirePoint->transform().position();
    EggShotFightChickenPointView* aim = playerStageView ? playerStageView->GetTargetPoint() : nullptr;
    glm::vec3 target = aim ? aim->ItemGO->transform().position() : playerPoint->transform().position();
    eng::Random& random = eng::Runtime::Current().random();
    // The error is up to a quarter of limitZ either way. If limitZ were 8 and the target stood at
    // z -10, the shot would aim between -12 and -8 and the sweep would start at -2.
    float r = random.Range(target.z - 0.25f * EggShotAim::limitZ, target.z + 0.25f * EggShotAim::limitZ);
    float height = 1;
    float g = Gravity();
    auto aimAt = [this, origin, g](glm::vec3 to, float h) {
        enemyFireForce = EggShotAim::GetTargetForce(origin, to, h, g);
        enemyStageView->RefreshForward(enemyFireForce);
    };
    eng::Tween& sweep = tweenerEnemyReady;
    // The callback holds references to this routine's locals, which stay valid only as long as the
    // routine exists.
    sweep = eng::Tween::Value(target.z + EggShotAim::limitZ, r, enemyReadyTime, [&](float z) {
        target.z = z;
        aimAt(target, height);
    });
    co_await eng::WaitWhile{[&sweep] { return sweep.active(); }};
    float top = random.Range(2.0f, EggShotAim::limitHeight);
    sweep = eng::Tween::Value(1, top, enemyReadyTime, [&](float h) {
        height = h;
        aimAt(target, height);
    });
    co_await eng::WaitWhile{[&sweep] { return sweep.active(); }};
    float t = 0;
    std::vector<glm::vec3> path = EggShotAim::GetForcePath(origin, enemyFireForce, g, t);
    MoveCameraZ(defaultCameraPos.z, fireFlyTime, true);
    co_await CoDelegator::StartRoutine(enemyStageView->Fire(path, t));
    co_await eng::WaitSeconds{t + 0.5f};
    enemyStageView->inFire = false;
    ChangeState(EggShotFightState::PlayerRound);
}

void EggShotFightView::ChangeState(EggShotFightState next) {
    // Set before anything else because it decides which side later hits count against.
    state = next;
    if (next == EggShotFightState::EnemyRound) {
        // The outcome is judged only after a whole volley, so a team beaten by an early egg still
        // sees the rest land.
        if (enemyStageView && enemyStageView->GetCurHP() > 0) {
            RefreshFirePoint(enemyStageView, enemyFirePoint);
            // Turns the side that has just fired back from its aim to the fire point's direction.
            playerStageView->RefreshForward(playerFirePoint->transform().forward());
            coDelayEnemy = CoDelegator::StartRoutine(DelayEnemy(), "EggShotFightView.DelayEnemy");
        } else {
            coDelayGameOver = CoDelegator::StartRoutine(DelayGameOver(true), "EggShotFightView.DelayGameOver");
        }
        return;
    }
    if (playerStageView && playerStageView->GetCurHP() > 0) {
        RefreshFirePoint(playerStageView, playerFirePoint);
        SetTimer(true);
        if (enemyStageView) enemyStageView->RefreshForward(enemyFirePoint->transform().forward());
        RefreshTargetEnemy();
    } else {
        coDelayGameOver = CoDelegator::StartRoutine(DelayGameOver(false), "EggShotFightView.DelayGameOver");
    }
}

eng::Routine EggShotFightView::DelayGameOver(bool success) {
    if (success) {
        EggShotMgr& mgr = EggShotMgr::Instance();
        // The new level is stored before the wait, so closing the fight during the half second
        // does not lose it.
        mgr.SetLv(mgr.Lv() + 1);
        EggShotCtrl::Instance().RefreshMap(false);
        TavoAdMgr::Instance().TrackEvent("EggShotLvComplete:" + std::to_string(mgr.Lv()));
    }
    co_await eng::WaitSeconds{0.5f};
    FarmEggShotGameOverWindow::OpenWindow(success);
}

EggShotFightStageView* EggShotFightView::GetCurTargetStage() const {
    return state == EggShotFightState::PlayerRound ? enemyStageView : playerStageView;
}

void EggShotFightView::EggHit(eng::GameObject* hit, int eggLv) {
    // The ray may strike other things on its layer; only chicken places carry this tag, and the
    // rest take no damage.
    if (!hit || hit->tag != "AnimalPoint") return;
    EggShotFightStageView* attacker = state == EggShotFightState::PlayerRound ? playerStageView : enemyStageView;
    EggShotFightStageView* defender = GetCurTargetStage();
    // Every egg strikes with the attacker's full power, which the stage then adjusts by level.
    if (attacker && defender) defender->HitChicken(hit, eggLv, attacker->curPower);
}

// Needs no struck object, since the defender finds the chickens by distance from the impact.
void EggShotFightView::EggHitRange(glm::vec3 point, float radius, int eggLv) {
    EggShotFightStageView* attacker = state == EggShotFightState::PlayerRound ? playerStageView : enemyStageView;
    EggShotFightStageView* defender = GetCurTargetStage();
    if (attacker && defender) defender->HitRange(point, radius, eggLv, attacker->curPower);
}
