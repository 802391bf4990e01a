/*
 * Leads sheep in and out and moves the barber after the pointer, cutting wool pieces that come
 * near its centre. A sheep starts with all its pieces in both lists; cuts shorten the idle list,
 * and an empty one counts the sheep and sends it off. The stand's tween carries the sheep, and its
 * callbacks recycle the old one and spawn the next. Input rests while inChangeSheep is set.
 */
#include "farm/games/MiniGameSheepCtrl.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Clock.h"
#include "engine/core/SmoothDamp.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleBurst.h"
#include "engine/render3d/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "framework/bus/Send.h"
#include "framework/pool/ObjectPool.h"

namespace {
// Numbers below 10 are padded: 7 gives Sheep07 and 12 gives Sheep12.
std::string SheepName(int id) { return std::string("Sheep") + (id < 10 ? "0" : "") + std::to_string(id); }

// Searches the whole tree below object, also inside pieces that already matched. The object must
// not be null.
void WoolPieces(eng::GameObject* object, std::vector<eng::GameObject*>& out) {
    for (int i = 0; i < object->childCount(); ++i) {
        eng::GameObject* child = object->GetChild(i);
        if (child->name().find("wool") != std::string::npos) out.push_back(child);
        WoolPieces(child, out);
    }
}
// A puff hides when it has played, free for the next cut.
void HideWhenDone(eng::ParticleBurst& burst) { burst.gameObject()->SetActive(false); }
}  // namespace

void MiniGameSheepCtrl::Init(AnimalType type) {
    BaseMiniGameCtrl::Init(type);
    eng::GameObject* root = gameObject();
    barberTr = root->Find("Barber");
    if (barberTr) {
        defaultBarberPos = barberTr->transform().localPosition();
        animBarber = barberTr->GetComponent<eng::Animator>();
    }
    barberCenter = root->Find("Barber/Center");
    psWool = root->Find("fx_wool");
    if (psWool) {
        psWool->SetActive(false);
        // Being inactive is what marks a puff as free in GetPsWool, so the template itself takes
        // part in the reuse.
        if (auto* burst = psWool->GetComponent<eng::ParticleBurst>()) burst->onFinished = HideWhenDone;
        psWoolList.push_back(psWool);
    }
    sheepPoint = root->Find("SheepPoint");
    if (sheepPoint) defaultSheepPos = sheepPoint->transform().localPosition();
    // The views are created once and reused, which bounds how many can be in use together.
    for (int k = 0; k < limitWoolCount; ++k) woolList.push_back(std::make_unique<MiniGameSheepWoolView>(this));
}

void MiniGameSheepCtrl::PreStart() {
    isStarted = false;
    SetCurCount(0);
    inChangeSheep = false;
    SetWorking(false);
    for (auto& wool : woolList) wool->Reset();
    // An earlier slide is stopped before its sheep is recycled, since SpawnSheep uses the same
    // stand and tween.
    standTween.Kill();
    RecycleSheep();
    SpawnSheep();
    targetPos = defaultBarberPos;
    velocity = eng::Vec3(0.0f);
}

void MiniGameSheepCtrl::SpawnSheep() {
    if (!sheepPoint) return;
    sheepTr = ObjectPool::Instance().Get("SheepModel", SheepName(curSheepID), sheepPoint, false);
    if (!sheepTr) return;
    eng::Transform& t = sheepTr->transform();
    t.SetLocalPosition(eng::Vec3(0.0f));
    t.SetLocalEulerAngles({0, 90, 0});
    t.SetLocalScale(eng::Vec3(1.0f));
    eng::GameObject* body = sheepTr->Find("sheepBo_1");
    animSheep = body ? body->GetComponent<eng::Animator>() : nullptr;
    sheepWoolList.clear();
    WoolPieces(sheepTr, sheepWoolList);
    for (eng::GameObject* wool : sheepWoolList) wool->SetActive(true);
    // One list keeps the total for the progress, the other shrinks with the cuts.
    idleSheepWoolList = sheepWoolList;
    // The stand jumps out by walkDistance and slides back to its rest place, taking the sheep
    // along as its child.
    sheepPoint->transform().SetLocalPosition(defaultSheepPos + eng::Vec3(walkDistance, 0, 0));
    if (animSheep) {
        animSheep->SetBool("IsIdle", false);
        animSheep->SetTrigger("Walk");
    }
    SlideStand(defaultSheepPos.x, [this] {
        // Reopens the input, so a following sheep can't be cut before it stands.
        inChangeSheep = false;
        if (animSheep) animSheep->SetBool("IsIdle", true);
    });
}

// Changes only x, so the stand keeps its height and depth. The caller makes sure that sheepPoint
// exists.
void MiniGameSheepCtrl::SlideStand(float x, std::function<void()> done) {
    eng::Vec3 to = sheepPoint->transform().localPosition();
    to.x = x;
    standTween.Kill();
    standTween = eng::Tween::LocalMove(sheepPoint->transform(), to, walkTime).OnComplete(std::move(done));
}

void MiniGameSheepCtrl::Update() {
    if (!isStarted || inChangeSheep) return;
    auto* input = eng::Runtime::Current().Get<eng::Input>();
    if (!input) return;
    if (input->GetPointerDown()) {
        firstInputPos = input->pointerPosition();
        // The drag continues from the last target, not from where the eased barber has got to, so
        // short repeated drags add up.
        lastPos = targetPos;
        SetWorking(true);
    }
    if (input->GetPointer()) Drag(input->pointerPosition(), eng::Runtime::Current().clock().deltaTime());
    if (input->GetPointerUp()) SetWorking(false);
}

void MiniGameSheepCtrl::Drag(const glm::vec2& pointer, float dt) {
    inputPos = pointer;
    glm::vec2 screen = glm::max(eng::Canvas::ScreenSize(), glm::vec2(1.0f));
    // Measured against the screen: a drag across its full width is 2 units, so 270 of 1080 gives
    // 0.5. The lower bound keeps the division valid.
    glm::vec2 move = 2.0f * (inputPos - firstInputPos) / screen;
    targetPos.x = std::clamp(lastPos.x + move.x, defaultBarberPos.x - maxOffsetX, defaultBarberPos.x + maxOffsetX);
    targetPos.y = std::clamp(lastPos.y + move.y, defaultBarberPos.y - maxOffsetY, defaultBarberPos.y + maxOffsetY);
    targetPos.z = lastPos.z;
    if (barberTr) {
        eng::Vec3 p = barberTr->transform().localPosition();
        // Each axis keeps its own velocity between frames, as the smoothing needs.
        for (int i = 0; i < 3; ++i) p[i] = eng::SmoothDamp(p[i], targetPos[i], velocity[i], smoothTime, dt);
        barberTr->transform().SetLocalPosition(p);
    }
    CheckBarber();
}

bool MiniGameSheepCtrl::Reaches(const eng::Vec3& c, const eng::Vec3& w) const {
    float pitch = m_camera ? m_camera->transform().localEulerAngles().x : 0.0f;
    float k = std::tan(glm::radians(pitch));
    // Compares x and y only and ignores depth. The centre is lowered by cutTilt times the tangent
    // of the camera pitch: by the whole cutTilt at 45 degrees, by nothing at 0.
    float dx = c.x - w.x, dy = c.y - cutTilt * k - w.y;
    return std::sqrt(dx * dx + dy * dy) <= cutRadius;
}

void MiniGameSheepCtrl::CheckBarber() {
    if (!barberCenter) return;
    eng::Vec3 c = barberCenter->transform().position();
    // At most one piece is cut per call. The loop leaves right after the erase, so the invalidated
    // iterator isn't used again.
    for (auto it = idleSheepWoolList.begin(); it != idleSheepWoolList.end(); ++it) {
        eng::GameObject* piece = *it;
        eng::Vec3 w = piece->transform().position();
        if (!Reaches(c, w)) continue;
        GetPsWool()->transform().SetPosition(c);
        piece->SetActive(false);
        // The wool starts at the piece's x and y but at the barber's depth. Without a usable view
        // the cut still counts.
        if (MiniGameSheepWoolView* view = GetWoolView()) view->Move(curSheepID, {w.x, w.y, c.z});
        idleSheepWoolList.erase(it);
        // Sent for each piece, because the total progress moves although the sheep count doesn't.
        Send::SendMsg(SendType::FarmMiniGameCountChange);
        if (idleSheepWoolList.empty()) SheepShorn();
        return;
    }
}

void MiniGameSheepCtrl::SheepShorn() {
    SetCurCount(curCount() + 1);
    bool more = curCount() < targetCount;
    if (more) {
        if (animSheep) {
            animSheep->SetBool("IsIdle", false);
            animSheep->SetTrigger("Walk");
        }
        // Set before the message, so a listener that reads GetTotalProgress doesn't add the shorn
        // sheep's pieces to a count that already includes it.
        inChangeSheep = true;
        Send::SendMsg(SendType::FarmMiniGameCountChange);
    } else {
        GameOver();
    }
    // The last sheep walks off as well, but no other follows it.
    SlideStand(defaultSheepPos.x - walkDistance, [this, more] {
        RecycleSheep();
        if (more) SpawnSheep();
    });
}

eng::GameObject* MiniGameSheepCtrl::GetPsWool() {
    for (eng::GameObject* puff : psWoolList) {
        if (!puff->activeSelf()) {
            puff->SetActive(true);
            return puff;
        }
    }
    // All busy: a copy of the template beside it.
    auto* copy = eng::GameObject::Create(psWool ? psWool->name() : "fx_wool", psWool ? psWool->parent() : gameObject());
    // The copy takes over the template's preset and the same hiding callback, so it joins the
    // reuse.
    auto* burst = copy->AddComponent<eng::ParticleBurst>("fx_wool");
    if (auto* source = psWool ? psWool->GetComponent<eng::ParticleBurst>() : nullptr) burst->preset = source->preset;
    burst->onFinished = HideWhenDone;
    psWoolList.push_back(copy);
    return copy;
}

MiniGameSheepWoolView* MiniGameSheepCtrl::GetWoolView() {
    // The first pass asks without force; only if no view accepts does the second ask with it.
    for (bool force : {false, true}) {
        for (auto& view : woolList) {
            if (view->CanUse(curSheepID, force)) return view.get();
        }
    }
    return nullptr;
}

float MiniGameSheepCtrl::GetTotalProgress() const {
    float part = 0;
    if (!inChangeSheep && !sheepWoolList.empty()) {
        // With a goal of 3, one sheep done and 5 of 10 pieces cut, the result is (0.5 + 1) / 3 =
        // 0.5.
        part = static_cast<float>(sheepWoolList.size() - idleSheepWoolList.size()) / static_cast<float>(sheepWoolList.size());
    }
    return targetCount > 0 ? (part + static_cast<float>(curCount())) / static_cast<float>(targetCount) : 0.0f;
}

void MiniGameSheepCtrl::GameOver() {
    BaseMiniGameCtrl::GameOver();
    // Resets the wool views as soon as the game ends, not at the next PreStart.
    for (auto& wool : woolList) wool->Reset();
}

void MiniGameSheepCtrl::RecycleSheep() {
    if (!sheepTr) return;
    // Cut pieces were only hidden, so they are shown again before the model goes back to the pool.
    for (eng::GameObject* wool : sheepWoolList) wool->SetActive(true);
    sheepWoolList.clear();
    idleSheepWoolList.clear();
    ObjectPool::Instance().Recycle(sheepTr);
    sheepTr = nullptr;
    animSheep = nullptr;
}

void MiniGameSheepCtrl::SetWorking(bool on) {
    if (animBarber) animBarber->SetBool("InWorking", on);
}
