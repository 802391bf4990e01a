/*
 * Runs the egg-shot map scene: it finds the map and marker for the level EggShotMgr reports,
 * stands the player's chicken there, scrolls the camera by dragging, and switches to the fight and
 * back. BuildMap fills mapViewList once, on the first Show. RefreshMap then sets curMapView,
 * curLevelView and the scroll range, on which the chicken placement and the scrolling depend. The
 * camera position is shared through targetPos: RefreshMap resets it, ScrollAndTap moves it and
 * Update copies it to the camera.
 */
#include "minigames/eggshot/EggShotCtrl.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render3d/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UISystem.h"
#include "framework/pool/ObjectPool.h"
#include "framework/startup/CoDelegator.h"
#include "framework/window/WindowMgr.h"
#include "minigames/eggshot/EggShotFightView.h"
#include "minigames/eggshot/EggShotLevelModelView.h"
#include "minigames/eggshot/EggShotMgr.h"

namespace {

constexpr float kTapSlop = 12;  // pixels a press may move and still count as a tap

// Looks for the animator on the first grandchild, or on the first child when that has no children.
// The result is null for a missing or empty model, so callers check it.
eng::Animator* ModelAnimator(eng::GameObject* model) {
    if (!model || model->childCount() == 0) return nullptr;
    eng::GameObject* first = model->GetChild(0);
    eng::GameObject* inner = first->childCount() > 0 ? first->GetChild(0) : first;
    return inner->GetComponent<eng::Animator>();
}

}  // namespace

void EggShotCtrl::BuildMap() {
    mapGo = ObjectPool::Instance().Get("EggShot", "Map", gameObject());
    if (!mapGo) return;
    int start = 1;
    for (int i = 0; i < mapGo->childCount(); ++i) {
        eng::GameObject* child = mapGo->GetChild(i);
        if (child->name().find("MapWorld") == std::string::npos) continue;
        mapViewList.push_back(std::make_unique<EggShotMapView>(child, start));
        // Level numbers run on from map to map: if the first two hold 10 and 15 levels, they start
        // at 1 and 11.
        start += mapViewList.back()->count();
    }
    if (eng::GameObject* cam = mapGo->Find("Camera")) {
        m_camera = cam->GetComponent<eng::Camera>();
        defaultCameraPos = cam->transform().localPosition();
    }
}

void EggShotCtrl::Show(bool start) {
    if (!mapGo) BuildMap();
    if (!mapGo) return;
    if (start) {
        playerTeam = EggShotMgr::Instance().GetPlayerTeam(playerMaxLv);
        if (!playerTeam.empty()) {
            // The last entry of the team supplies the model that walks the map.
            mapChiceknGO = ObjectPool::Instance().Get("Chicken", "Chicken_" + std::to_string(playerTeam.back()), mapGo);
        }
        if (mapChiceknGO) {
            mapChiceknGO->transform().SetLocalScale(glm::vec3(2));
            mapChiceknGO->SetActive(true);
            animChicken = ModelAnimator(mapChiceknGO);
        }
        RefreshMap(true);
    } else {
        // The walk is stopped before the model returns to the pool, so the tween can't go on
        // moving an object that has been handed back.
        if (mapChickenTweener.active()) mapChickenTweener.Kill();
        if (mapChiceknGO) {
            // Undoes the double size set on showing, since the pool may give the same object to
            // another user.
            mapChiceknGO->transform().SetLocalScale(glm::vec3(1));
            ObjectPool::Instance().Recycle(mapChiceknGO);
        }
        mapChiceknGO = nullptr;
        animChicken = nullptr;
        // With no current map, ResetMapView below hides every map view, and the CheckShow and
        // Update paths do nothing.
        curMapView = nullptr;
        curLevelView = nullptr;
    }
    mapGo->SetActive(start);
    ResetMapView();
    if (curMapView) curMapView->CheckShow(targetPos.z);
    // Placement comes last, once RefreshMap has chosen the marker and the map is active; true
    // makes the chicken appear there without walking.
    if (start) RefreshChickenPos(true);
}

void EggShotCtrl::RefreshMap(bool isInit) {
    if (mapViewList.empty()) return;
    int n = EggShotMgr::Instance().Lv();
    // Takes whole maps off the level until the rest falls inside one. With maps of 10 and 20
    // levels, level 12 skips the first and leaves n = 2, the third marker of the second map. The
    // last map is kept even when the level runs past its end, and the clamp below then picks its
    // last marker.
    for (size_t i = 0; i < mapViewList.size(); ++i) {
        curMapView = mapViewList[i].get();
        if (curMapView->count() > n || i + 1 == mapViewList.size()) break;
        n -= curMapView->count();
    }
    if (curMapView->count() == 0) return;
    int index = std::clamp(n, 0, curMapView->count() - 1);
    curLevelView = curMapView->levelViewList[index].get();
    // The scroll range starts 2.5 units before the previous marker, or at 0 for the first two
    // markers, and ends at the current one. Both limits are relative to defaultCameraPos.
    minZ = index >= 2 ? curMapView->levelViewList[index - 1]->ItemGO->transform().localPosition().z - 2.5f : 0;
    maxZ = curLevelView->ItemGO->transform().localPosition().z;
    targetPos = defaultCameraPos;
    targetPos.z += minZ;
    if (m_camera) m_camera->gameObject()->transform().SetLocalPosition(targetPos);
    // On the initial call Show does the remaining two steps itself, after it has activated the
    // map.
    if (isInit) return;
    ResetMapView();
    curMapView->CheckShow(targetPos.z);
}

void EggShotCtrl::ResetMapView() {
    for (auto& view : mapViewList) {
        view->ItemGO->SetActive(view.get() == curMapView);
        view->Reset();
    }
}

void EggShotCtrl::CheckShow() {
    if (curMapView) curMapView->CheckShow(targetPos.z);
}

void EggShotCtrl::RefreshChickenPos(bool isInit) {
    if (!mapChiceknGO || !curMapView || !curLevelView) return;
    auto& places = curMapView->levelViewList;
    int k = static_cast<int>(std::find_if(places.begin(), places.end(), [this](auto& p) { return p.get() == curLevelView; }) -
                             places.begin());
    // When the current marker's curLv differs from the reported level, the chicken belongs one
    // marker back. For the first marker k becomes -1, which selects the map's startPoint.
    if (curLevelView->curLv != EggShotMgr::Instance().Lv()) --k;
    eng::GameObject* dest = k >= 0 ? places[k]->ItemGO : curMapView->startPoint;
    if (!dest) return;
    eng::Transform& tr = mapChiceknGO->transform();
    glm::vec3 to = dest->transform().position();
    // The chicken is set down at once on the first showing, at the start point, or when it is
    // already within 0.1 of the goal; otherwise it walks.
    if (isInit || dest == curMapView->startPoint || glm::length(tr.position() - to) <= 0.1f) {
        tr.SetPosition(to);
        tr.SetEulerAngles(glm::vec3(0));
        return;
    }
    glm::vec3 from = tr.position();
    // Raising the midpoint by 5 bends the path into an arc between the markers.
    glm::vec3 mid = (from + to) * 0.5f + glm::vec3(0, 5, 0);
    glm::vec3 d = to - from;
    // atan2(x, z) gives the yaw from the z axis, so a goal straight along +x means 90 degrees. The
    // turn takes a quarter of the one-second walk.
    mapChickenTurn = eng::Tween::Rotate(tr, {0, glm::degrees(std::atan2(d.x, d.z)), 0}, 0.25f).SetLink(mapChiceknGO);
    if (animChicken) animChicken->SetBool("Run", true);
    mapChickenTweener = eng::Tween::Path(tr, {from, mid, to}, 1.0f, eng::PathType::CatmullRom, 10)
                            .SetLink(mapChiceknGO)
                            .OnComplete([this] {
                                if (animChicken) animChicken->SetBool("Run", false);
                            });
}

void EggShotCtrl::StartFight(bool start, RefEggShotLevel* row) {
    if (mapGo) mapGo->SetActive(!start);
    // The fight scene is fetched and initialised on first use, then kept for later fights.
    if (!fightView) {
        eng::GameObject* scene = ObjectPool::Instance().Get("EggShot", "EggShotFight", gameObject());
        if (!scene) return;
        fightView = scene->GetOrAddComponent<EggShotFightView>();
        fightView->Init();
    }
    fightView->StartFight(start, row);
    WindowMgr& windows = WindowMgr::Instance();
    if (start) {
        windows.OpenWindow("FarmEggShotGameWindow");
        windows.CloseWindow("TopDataWindow");
    } else {
        windows.CloseWindow("FarmEggShotGameWindow");
        windows.OpenWindow("TopDataWindow");
        // Runs after the map has been made active again above, so the walk to the new place can be
        // seen.
        RefreshChickenPos(false);
    }
}

void EggShotCtrl::PlayInter() {
    coDelayAD = CoDelegator::StartRoutine(DelayInter(), "EggShotCtrl.PlayInter");
}

eng::Routine EggShotCtrl::DelayInter() {
    co_await eng::NextFrame{};
    co_await eng::WaitWhile{[this] { return mapChickenTweener.active(); }};
    co_await eng::WaitSeconds{0.25f};
}

void EggShotCtrl::Update() {
    if (!m_camera || !mapGo || !mapGo->activeInHierarchy() || !curMapView) return;
    ScrollAndTap();
    m_camera->gameObject()->transform().SetLocalPosition(targetPos);
}

void EggShotCtrl::ScrollAndTap() {
    eng::Input* input = eng::Runtime::Current().Get<eng::Input>();
    if (!input || WindowMgr::Instance().openList.size() > 2) return;
    glm::vec2 at = input->pointerPosition();
    if (input->GetPointerDown()) {
        firstInputPos = at;
        lastPos = targetPos;
        pressed = true;
    }
    // Only a press that began here may scroll or tap; a release whose press was never seen is
    // ignored.
    if (!pressed) return;
    float screenH = m_camera->pixelSize().y > 0 ? m_camera->pixelSize().y : 1334;
    // The offset is measured from the press point and the camera position at that moment, not from
    // frame to frame. A full screen height of drag equals 20 units, so half a screen upward in y
    // moves z by -10.
    float z = lastPos.z + (at.y - firstInputPos.y) / screenH * -20;
    z = std::clamp(z, defaultCameraPos.z + minZ, defaultCameraPos.z + maxZ);
    // A second limit keeps the camera from passing the last marker but one, even if maxZ would
    // allow it.
    if (curMapView->count() >= 2) {
        z = std::min(z, defaultCameraPos.z + curMapView->levelViewList[curMapView->count() - 2]->ItemGO->transform().localPosition().z);
    }
    targetPos.z = z;
    curMapView->CheckShow(z);
    if (!input->GetPointerUp()) return;
    pressed = false;
    // Scrolling has already been applied by now, so a longer drag simply ends here; 12 pixels or
    // less goes on as a tap.
    if (glm::length(at - firstInputPos) > kTapSlop) return;
    // A tap on a marker's sign belongs to its button.
    auto* ui = eng::Runtime::Current().Get<eng::UISystem>();
    if (ui && ui->IsPointerOverUI(at)) return;
    // A tap on a marker's battle pad.
    auto* physics = eng::Runtime::Current().Get<eng::Physics>();
    if (!physics) return;
    auto hit = physics->Raycast(m_camera->ScreenPointToRay(at), 200.0f, eng::Physics::LayerMask({"Ray"}));
    if (!hit) return;
    // The collider that was hit may sit on a child, so the search climbs through the parents to
    // the first marker and stops there.
    for (eng::GameObject* node = hit->gameObject(); node; node = node->parent()) {
        if (auto* marker = node->GetComponent<EggShotLevelModelView>()) {
            marker->OnBattleClick();
            return;
        }
    }
}
