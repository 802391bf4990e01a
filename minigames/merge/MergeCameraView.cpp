/*
 * Turns pointer input into scrolling, carrying and dropping in the merge scene. Update either
 * drags targetPos or hands over to CheckRay, which picks a chicken on press and settles it on
 * release. While curAnimal is set, downFloor and held belong to the same pick, and Reset clears
 * them together. The camera eases towards targetPos.z even while a window blocks touches. Init has
 * to run first, as it finds the camera and the resting position that bounds the scroll.
 */
#include "minigames/merge/MergeCameraView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SmoothDamp.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render3d/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "framework/bus/Send.h"
#include "framework/util/ToolMgr.h"
#include "framework/window/UIRootTwoD.h"
#include "framework/window/WindowMgr.h"
#include "minigames/merge/MergeFactoryView.h"
#include "minigames/merge/MergeFloorView.h"
#include "minigames/merge/MergeGameCtrl.h"
#include "minigames/merge/MergeGameMgr.h"

namespace MergeGame {

namespace {
const char* const kAnimalTag = "AnimalPoint";
const char* const kDeleteTag = "Delete";
FactoryView* Factory() { return MergeGameCtrl::Instance().curFactory; }
}  // namespace

void CameraView::Init() {
    m_camera = gameObject()->GetComponent<eng::Camera>();
    if (m_camera) {
        float aspect = eng::Canvas::ScreenSize().x / std::max(1.0f, eng::Canvas::ScreenSize().y);
        // The narrower the screen, the wider the view: 1080 x 1920 has aspect 0.5625 and gets 35,
        // 1080 x 2400 has 0.45 and gets 40.
        m_camera->fieldOfView = aspect > 0.7f ? 30.0f : aspect > 0.5f ? 35.0f : 40.0f;
    }
    defaultPos = targetPos = lastPos = transform().position();
    CheckHighest();
    srDelete = gameObject()->Find("Delete");
    if (srDelete) {
        // Kept before anything scales the bin, since ShowDelete shrinks it to zero and needs the
        // full size to grow back to.
        defaultDeleteScale = srDelete->transform().localScale();
        srDelete->SetActive(false);
    }
}

void CameraView::CheckHighest() {
    int open = 0;
    if (FactoryInfo* factory = MergeGameMgr::Instance().curFactoryInfo.get()) {
        for (auto& [id, floor] : factory->floorDic) {
            if (floor->Lv() <= 0) break;
            ++open;
        }
    }
    highest = defaultPos.z + perFloorHeight * static_cast<float>(open) + (open > 5 ? 1.75f : 0.0f);
}

bool CameraView::CanInput() {
    for (const std::string& name : WindowMgr::Instance().openList) {
        if (name != "MergeGameWindow" && name != "MergeGameGuideWindow") return false;
    }
    return true;
}

void CameraView::Update() {
    if (!m_camera) return;
    eng::Input* input = eng::Runtime::Current().Get<eng::Input>();
    float dt = eng::Runtime::Current().clock().deltaTime();
    if (input && CanInput()) {
        glm::vec2 screen = input->pointerPosition();
        float height = std::max(1.0f, m_camera->pixelSize().y);
        if (input->GetPointerDown()) {
            firstInputPos = screen;
            lastPos = targetPos;
            CheckRay(true, screen);
        }
        bool guide = WindowMgr::Instance().IsOpen("MergeGameGuideWindow");
        if (input->GetPointer() && !curAnimal && !guide) {
            // Measured from the press, not from the last frame: a screen.y lower by a tenth of the
            // height adds 15 x 0.1 = 1.5 to z, within the clamp.
            float z = lastPos.z - dragMul * (screen.y - firstInputPos.y) / height;
            targetPos.z = std::clamp(z, defaultPos.z, std::max(defaultPos.z, highest));
        }
        if (input->GetPointer() && curAnimal) {
            // c runs from about -1 to 1 across the height. Beyond half way to an edge the target
            // moves on with each Update: c = 0.75 adds (0.75 - 0.5) x 0.5 = 0.125, and lastPos
            // follows so that the steps add up.
            float c = (screen.y - std::floor(height / 2)) / (height / 2);
            if (std::abs(c) > mergeDragOffset) {
                float z = lastPos.z + (c > 0 ? 1.0f : -1.0f) * (std::abs(c) - mergeDragOffset) * mergeDragMoveSpeed;
                targetPos.z = std::clamp(z, defaultPos.z, std::max(defaultPos.z, highest));
                lastPos = targetPos;
            }
            MoveAnimal(screen);
        }
        if (input->GetPointerUp() && curAnimal) CheckRay(false, screen);
    }
    glm::vec3 pos = transform().position();
    pos.z = eng::SmoothDamp(pos.z, targetPos.z, velocity, smoothTime, dt);
    transform().SetPosition(pos);
}

void CameraView::CheckRay(bool mouseDown, glm::vec2 screen) {
    auto* physics = eng::Runtime::Current().Get<eng::Physics>();
    FactoryView* factory = Factory();
    std::optional<eng::RaycastHit> hit;
    if (physics) hit = physics->Raycast(m_camera->ScreenPointToRay(screen), 50.0f, eng::Physics::LayerMask({"Ray"}));
    if (mouseDown) {
        if (!hit || hit->tag() != kAnimalTag || !factory) return;
        downFloor = factory->GetFloorView(hit->gameObject());
        if (!downFloor) return;
        curAnimal = downFloor->SelectAnimal();
        if (!curAnimal) {
            downFloor = nullptr;
            return;
        }
        held.Pick(downFloor->floorInfo);
        animalPosY = curAnimal->transform().position().y;
        if (MergeGameMgr::Instance().CanDelete()) ShowDelete(true);
        return;
    }
    if (hit && hit->tag() == kAnimalTag && factory) {
        upFloor = factory->GetFloorView(hit->gameObject());
        if (upFloor && upFloor != downFloor && held.holding()) {
            // The source line's card is reset before the drop is decided. Releasing over the same
            // line skips the drop, and Reset below puts the card back.
            downFloor->ResetCard();
            DropResult result = held.Drop(upFloor->floorInfo);
            if (result == DropResult::Merge) {
                upFloor->ShowAnimalFx(true);
                if (!held.newHighest && upFloor->chickenPoint) {
                    Send::SendMsg(SendType::MGShowFlyCoin, {WorldToUI(upFloor->chickenPoint->transform().position()), 5});
                }
            }
        }
    } else if (hit && hit->tag() == kDeleteTag && downFloor) {
        DeleteAnimal();
    }
    // Reached by every release, whether it hit a line, the bin or nothing, so no pick outlives the
    // touch.
    Reset();
}

void CameraView::MoveAnimal(glm::vec2 screen) {
    if (!curAnimal) return;
    // Follows the line through two points under the finger, at the near plane and at depth 10,
    // down to the carry height. With the camera at y = 12 the chicken ends 12 - 2 = 10 below p0.
    glm::vec3 p0 = m_camera->ScreenToWorldPoint({screen.x, screen.y, m_camera->nearClipPlane});
    glm::vec3 p1 = m_camera->ScreenToWorldPoint({screen.x, screen.y, 10.0f});
    float camHeight = transform().position().y;
    float drop = p0.y - p1.y;
    // A line this close to level has no usable crossing, and the division below would blow up.
    if (std::abs(drop) < 1e-4f) return;
    glm::vec3 pos = p0 + (p1 - p0) * (camHeight - mergeDragAnimalHeight) / drop;
    pos.y = p0.y - camHeight + mergeDragAnimalHeight;
    curAnimal->transform().SetPosition(pos);
}

void CameraView::ShowDelete(bool show) {
    if (!srDelete) return;
    // The previous tween is stopped first, so that growing and shrinking don't both drive the same
    // scale.
    deleteTweener.Kill();
    eng::Transform& t = srDelete->transform();
    if (show) {
        t.SetLocalScale(glm::vec3(0.0f));
        srDelete->SetActive(true);
        deleteTweener = eng::Tween::Scale(t, defaultDeleteScale, deleteScaleTime).SetLink(this);
        return;
    }
    if (!srDelete->activeSelf()) return;
    deleteTweener = eng::Tween::Scale(t, glm::vec3(0.0f), deleteScaleTime).SetLink(this).OnComplete([this] {
        srDelete->SetActive(false);
    });
}

void CameraView::DeleteAnimal() {
    // Needs downFloor set, which CheckRay tests before the call. Coins fly only when Sell reports
    // a sale.
    downFloor->ResetCard();
    if (held.Sell() != DropResult::Sell) return;
    glm::vec3 from = srDelete ? srDelete->transform().position() : transform().position();
    Send::SendMsg(SendType::MGShowFlyCoin, {WorldToUI(from), 5});
}

void CameraView::Reset() {
    if (downFloor) downFloor->ResetCard();
    held.Release();
    curAnimal = nullptr;
    downFloor = upFloor = nullptr;
    ShowDelete(false);
}

glm::vec2 CameraView::WorldToCanvas(const glm::vec3& world) const {
    glm::vec3 screen = m_camera->WorldToScreenPoint(world);
    return ToolMgr::Instance().ScreenToUI({screen.x, screen.y});
}

glm::vec3 CameraView::WorldToUI(const glm::vec3& world) const {
    // Passes through screen pixels to the world space of the system canvas; without that canvas
    // the raw pixels come back with z 0.
    glm::vec3 screen = m_camera->WorldToScreenPoint(world);
    UIRootTwoD* root = UIRootTwoD::Instance();
    eng::Canvas* canvas = root && root->systemCanvas ? root->systemCanvas->GetComponent<eng::Canvas>() : nullptr;
    return canvas ? canvas->ScreenToWorld({screen.x, screen.y}) : glm::vec3(screen.x, screen.y, 0);
}

}  // namespace MergeGame
