/*
 * Runs the farm scene: its buildings, pens, decorations and workers, the camera and the reward
 * pile. Init binds the parts once, finding the camera first because the panels are attached with
 * it. Show and Refresh redraw the parts, while Update moves the camera and ticks the pens. Workers
 * get their pens here and bring their reward through AddReward; Collect moves the pile to the
 * wallet. The view also lends buy buttons to decorations and opens the mini games.
 */
#include "farm/scene/FarmView.h"

#include <algorithm>
#include <cmath>

#include "economy/AcNumMgr.h"
#include "economy/CEOMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/CurrencyType.h"
#include "economy/scene/SceneWidgets.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render3d/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "farm/FarmInfo.h"
#include "farm/games/BaseMiniGameCtrl.h"
#include "farm/scene/FarmAICtrl.h"
#include "farm/scene/FarmCtrl.h"
#include "farm/scene/FarmSceneUI.h"
#include "framework/bus/Send.h"
#include "framework/pool/ObjectPool.h"
#include "framework/sound/SoundMgr.h"
#include "framework/util/ToolMgr.h"
#include "framework/util/Util.h"
#include "farm/windows/FarmMiniGameWindow.h"
#include "framework/window/WindowMgr.h"
#include "mainui/TopDataWindow.h"
#include "platform/PlatformManager.h"

namespace {
constexpr const char* kScene = "FarmBuild/Scene";

// Critically damped approach of a value toward its target (no speed limit).
eng::Vec3 SmoothDamp(const eng::Vec3& current, const eng::Vec3& target, eng::Vec3& velocity, float smoothTime, float dt) {
    float omega = 2.0f / std::max(0.0001f, smoothTime);
    float x = omega * dt;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    eng::Vec3 change = current - target;
    eng::Vec3 temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    eng::Vec3 result = target + (change + temp) * exp;
    // Never past the target.
    if (glm::dot(target - current, result - target) > 0) {
        result = target;
        // Since result was just set to target, this is zero and no speed carries over. The max
        // avoids dividing by zero in a frame without elapsed time.
        velocity = (result - target) / std::max(dt, 1e-6f);
    }
    return result;
}
}  // namespace

void FarmView::Init(FarmInfo* info) {
    // A second run would add the buildings, pens and decorations to their lists again.
    if (hasInit) return;
    hasInit = true;
    farmInfo = info;
    eng::GameObject* root = gameObject();
    farmSceneTr = root->Find(kScene);
    eng::GameObject* cameraObject = root->Find("FarmBuild/Scene/FarmCamera");
    m_camera = cameraObject ? cameraObject->GetComponent<eng::Camera>() : nullptr;
    m_light = root->Find("FarmBuild/Scene/FarmCamera/Directional Light");
    if (cameraObject) defaultCameraPos = cameraObject->transform().position();
    // The follow in UpdateCamera pulls toward targetPos from the first frame, so it has to start
    // at the camera's own place.
    targetPos = defaultCameraPos;
    BindBuildings();
    BindPens();
    if (eng::GameObject* ai = root->Find("FarmAI")) {
        aiCtrl = ai->GetOrAddComponent<FarmAICtrl>();
        aiCtrl->Init(this);
        eng::GameObject* chars = root->Find("FarmBuild/char");
        for (int k = 0; chars && k < chars->childCount(); ++k) {
            // Figures and records are paired by index, so the order of the children under char
            // decides which worker each figure stands for.
            aiCtrl->AddCharAI(chars->GetChild(k), farmInfo ? farmInfo->GetAIInfo(k) : nullptr);
        }
        aiCtrl->Refresh();
    }
    // Has to be found before BindDecorations: the decoration constructors may already ask for a
    // buy button, and GetDecorationLockUI gives none without the template.
    DecorationLockUITemplate = root->Find("FarmBuild/Scene/Lock");
    if (DecorationLockUITemplate) DecorationLockUITemplate->SetActive(false);
    BindDecorations();
    BindCollect();
    // The visible pile starts from the saved amounts; from then on AddReward raises it and Collect
    // empties it.
    rewardCash = farmInfo ? farmInfo->rewardCash.Value() : 0;
    rewardDiamond = farmInfo ? farmInfo->rewardDiamond.Value() : 0;
    RefreshRewardModel(true);
}

void FarmView::BindBuildings() {
    eng::GameObject* models = gameObject()->Find("FarmBuild/Scene/building");
    eng::GameObject* buttons = gameObject()->Find("FarmBuild/Scene/BuildUI");
    // Counts just the children that are buildings, because the same parent also holds farm-house,
    // which BindDecorations handles. With a building, farm-house and another building, the buttons
    // used are 0 and 1, not 0 and 2.
    int k = 0;
    for (int i = 0; models && i < models->childCount(); ++i) {
        eng::GameObject* model = models->GetChild(i);
        if (model->name().find("building") == std::string::npos) continue;
        eng::GameObject* anchor = buttons && k < buttons->childCount() ? buttons->GetChild(k) : nullptr;
        eng::GameObject* panel =
            FarmSceneUI::Attach(anchor, "FarmBuildUI", "FarmBuild_" + std::to_string(k + 1), m_camera);
        buildingList.push_back(std::make_unique<FarmBuildingView>(model, panel));
        ++k;
    }
    auto& infos = CEOMgr::Instance().infoList;
    // Paired by index up to the shorter list. A building left without a record keeps a null
    // ceoInfo, and its Refresh does nothing.
    for (size_t i = 0; i < infos.size() && i < buildingList.size(); ++i) buildingList[i]->SetData(infos[i].get());
}

void FarmView::BindPens() {
    const std::pair<AnimalType, const char*> pens[] = {
        {AnimalType::Chicken, "chicken"}, {AnimalType::Cow, "cow"}, {AnimalType::Sheep, "sheep"}};
    for (auto [type, path] : pens) {
        animalViewList.push_back(
            std::make_unique<FarmAnimalView>(this, type, gameObject()->Find(std::string(kScene) + "/" + path)));
    }
    if (eng::GameObject* panels = gameObject()->Find("FarmBuild/Scene/AnimalUI")) {
        for (int i = 0; i < panels->childCount(); ++i) {
            eng::GameObject* anchor = panels->GetChild(i);
            // The anchor's name has to parse as an AnimalType; other children are skipped.
            auto type = EnumParse<AnimalType>(anchor->name());
            if (!type) continue;
            for (auto& view : animalViewList) {
                if (view->type == *type) view->SetUI(FarmSceneUI::Attach(anchor, "FarmPenUI", "FarmPen_" + anchor->name(), m_camera));
            }
        }
    }
    // Records are set after the panels, so a pen already has its interface when its data arrives.
    for (auto& view : animalViewList) {
        if (FarmAnimalInfo* pen = farmInfo ? farmInfo->GetAnimalInfo(view->type) : nullptr) view->SetData(pen);
    }
}

void FarmView::BindDecorations() {
    if (eng::GameObject* road = gameObject()->Find("FarmBuild/Scene/farmGround/road")) {
        int level = 0;
        for (int i = 0; i < road->childCount(); ++i) {
            eng::GameObject* part = road->GetChild(i);
            if (part->name().find("farmRoad") == std::string::npos) continue;
            // The order of the road parts is the order in which they are bought: they get showLv
            // 1, 2, 3 and so on, so at road level 2 the first two are visible.
            decorationViewList.push_back(std::make_unique<FarmDecorationView>(this, FarmDecorationType::Road, part, ++level));
        }
    }
    const std::pair<FarmDecorationType, const char*> items[] = {
        {FarmDecorationType::House_1, "FarmBuild/Scene/building/farm-house"},
        {FarmDecorationType::Pumpkin, "FarmBuild/Scene/farmGround/scene/Item_01"},
        {FarmDecorationType::Haystack, "FarmBuild/Scene/farmGround/scene/Item_02"},
        {FarmDecorationType::Flower, "FarmBuild/Scene/farmGround/scene/Item_03"}};
    for (auto [type, path] : items) {
        if (eng::GameObject* model = gameObject()->Find(path)) {
            decorationViewList.push_back(std::make_unique<FarmDecorationView>(this, type, model, 1));
        }
    }
}

void FarmView::BindCollect() {
    eng::GameObject* root = gameObject();
    salePoint = root->Find("SalePoint");
    eng::GameObject* panel =
        FarmSceneUI::Attach(root->Find("FarmBuild/Scene/Collect/collectUI"), "FarmCollectUI", "FarmCollect", m_camera);
    if (panel) {
        btnCollect = Util::GetChildControl<eng::Button>(panel, "Canvas/btnCollect");
        txtRewardCash = Util::GetChildControl<eng::Text>(panel, "Canvas/btnCollect/txtCash");
        txtRewardDiamond = Util::GetChildControl<eng::Text>(panel, "Canvas/btnCollect/txtDiamond");
        Util::AddListener(btnCollect, [this] { OnCollectClick(); }, true);
    }
    // Child order matters for the cash and diamond models, since RefreshRewardModel fills both
    // lists from the front.
    auto children = [root](const char* path, std::vector<eng::GameObject*>& out) {
        eng::GameObject* parent = root->Find(path);
        for (int i = 0; parent && i < parent->childCount(); ++i) out.push_back(parent->GetChild(i));
    };
    children("FarmBuild/Scene/Collect/Cash", cashModelList);
    children("FarmBuild/Scene/Collect/Diamond", diamondModeList);
}

void FarmView::Show(bool show) {
    // This switches just the FarmBuild/Scene node. The worker figures under FarmBuild/char and
    // this component lie outside it, so hiding the farm does not turn them off here.
    if (farmSceneTr) farmSceneTr->SetActive(show);
    if (!show) return;
    Refresh();
    if (aiCtrl) aiCtrl->Reset();
    PlatformManager::Instance().showAd("func_open");
}

void FarmView::Refresh() {
    for (auto& building : buildingList) building->Refresh();
    for (auto& pen : animalViewList) pen->Refresh();
    // Passing false lets a decoration bought since the last redraw play its arrival.
    for (auto& decoration : decorationViewList) decoration->Refresh(false);
}

void FarmView::ShowCamera(bool show) {
    if (m_camera) m_camera->gameObject()->SetActive(show);
}

// Limits x and z and leaves the height as it is. Each minimum must not exceed its maximum, as
// std::clamp requires.
eng::Vec3 FarmView::Clamp(eng::Vec3 pos) const {
    pos.x = std::clamp(pos.x, minPos.x, maxPos.x);
    pos.z = std::clamp(pos.z, minPos.z, maxPos.z);
    return pos;
}

// Moves the camera so that pos lies on its view axis, keeping the camera's height and angle. The
// pitch must not be 0, because its sine is the divisor.
void FarmView::CameraLookAt(const eng::Vec3& pos) {
    if (!m_camera) return;
    eng::Transform& cam = m_camera->transform();
    float pitch = glm::radians(cam.localEulerAngles().x);
    // The distance along the view axis down to the height of pos: a camera 20 units above it with
    // a pitch of 30 degrees gives 20 / 0.5 = 40.
    float a = (cam.position().y - pos.y) / std::sin(pitch);
    eng::Vec3 v = cam.forward();
    v = glm::length(v) < 0.00001f ? eng::Vec3(0.0f) : glm::normalize(v);
    // Stored in the member as well as tweened to, so the follow in UpdateCamera does not pull the
    // camera back once the tween ends. Near the border the clamp can leave pos off centre.
    targetPos = Clamp({pos.x - a * v.x, pos.y - a * v.y, pos.z - a * v.z});
    tweenerCamera.Kill();
    tweenerCamera = eng::Tween::Move(cam, targetPos, 0.25f).SetLink(this).OnComplete([this] { tweenerCamera = {}; });
}

void FarmView::Update() {
    // An active mask on the top bar holds up both the camera and the pens.
    if (TopDataWindow* top = TopDataWindow::Instance(); top && top->IsMaskActive()) return;
    if (WindowMgr::Instance().openList.size() <= 3 && farmSceneTr && farmSceneTr->activeSelf()) UpdateCamera();
    // Outside the condition above, so the pens keep running with the farm hidden or with more than
    // 3 windows open.
    for (auto& pen : animalViewList) pen->m_Update();
}

bool FarmView::PressOnInterface(glm::vec2 screen) {
    auto* ui = eng::Runtime::Current().Get<eng::UISystem>();
    // Without a UI system, a press counts as being outside the interface.
    return ui && ui->IsPointerOverUI(screen);
}

void FarmView::UpdateCamera() {
    // While CameraLookAt's tween runs it alone moves the camera, and input is not read.
    if (!m_camera || tweenerCamera.active()) return;
    if (auto* input = eng::Runtime::Current().Get<eng::Input>()) {
        // A press on the interface (the book, its preview) is the interface's drag, not the camera's.
        if (input->GetPointerDown() && !PressOnInterface(input->pointerPosition())) {
            // The drag is measured from this press point and from the target at that moment, so
            // each frame recomputes the whole offset and rounding does not add up.
            firstInputPos = input->pointerPosition();
            lastPos = targetPos;
            isHoldDown = true;
        }
        if (input->GetPointer() && isHoldDown) {
            inputPos = input->pointerPosition();
            glm::vec2 size = m_camera->pixelSize();
            // A drag across the full width or height is worth 15 units, in the opposite direction:
            // 200 pixels to the right on a width of 1000 gives x = -3. The max guards against a
            // view of zero size.
            eng::Vec3 d{-(inputPos.x - firstInputPos.x) / std::max(1.0f, size.x) * 15.0f, 0,
                        -(inputPos.y - firstInputPos.y) / std::max(1.0f, size.y) * 15.0f};
            eng::Vec3 turned = ToolMgr::GetRotPos(d, eng::Vec3(0.0f), 45.0f, true);
            targetPos = Clamp({lastPos.x + turned.x, lastPos.y, lastPos.z + turned.z});
        }
        if (input->GetPointerUp() && isHoldDown) isHoldDown = false;
    }
    eng::Transform& cam = m_camera->transform();
    float dt = eng::Runtime::Current().clock().deltaTime();
    // Runs with or without a press, so the camera glides on to targetPos after release. The
    // velocity lives in a member because each step continues from the last one.
    cam.SetPosition(SmoothDamp(cam.position(), targetPos, velocity, smoothTime, dt));
}

void FarmView::AddReward(double cash, double diamond) {
    rewardCash += cash;
    rewardDiamond += diamond;
    RefreshRewardModel(false);
}

void FarmView::RefreshRewardModel(bool init) {
    float total = farmInfo ? static_cast<float>(farmInfo->GetTotalIncome()) : 0;
    auto pens = static_cast<float>(animalViewList.size());
    auto n = static_cast<float>(cashModelList.size());
    for (size_t k = 1; k <= cashModelList.size(); ++k) {
        // Dividing both sides by n cancels out, leaving k <= cash / total * pens: one model for
        // each average pen income. With a total of 300, 3 pens and 250 cash the value is 2.5, so
        // two models show. A total of 0 with cash in the pile gives infinity and shows them all.
        bool show = static_cast<float>(k) / n <= static_cast<float>(rewardCash) / total * pens / n;
        if (rewardCash <= 0) show = false;
        cashModelList[k - 1]->SetActive(show);
    }
    auto m = static_cast<float>(diamondModeList.size());
    for (size_t k = 1; k <= diamondModeList.size(); ++k) {
        eng::GameObject* gem = diamondModeList[k - 1];
        // One gem per whole diamond, up to the number of models: 2.5 diamonds show two.
        bool show = static_cast<float>(k) / m <= static_cast<float>(rewardDiamond) / m;
        // A gem gets its random turn and tilt as it appears or at the start, so gems already lying
        // there do not jump at each redraw.
        if (show && (init || !gem->activeSelf())) {
            ToolMgr& tool = ToolMgr::Instance();
            int roll = tool.RangeWithMax(40, 89) * (tool.RangeTrueOrFalse() ? 1 : -1);
            gem->transform().SetLocalEulerAngles({0, static_cast<float>(tool.RangeWithMax(0, 359)), static_cast<float>(roll)});
        }
        gem->SetActive(show);
    }
    SceneWidgets::SetPlain(txtRewardCash, AcNumMgr::ACNum(rewardCash, false, 3));
    SceneWidgets::SetPlain(txtRewardDiamond, AcNumMgr::ACNum(rewardDiamond, false, 3));
    if (btnCollect) btnCollect->gameObject()->SetActive(rewardCash > 0);
}

void FarmView::OnCollectClick() {
    SoundMgr::Instance().PlaySound("coinGet");
    Collect();
}

void FarmView::Collect() {
    CurrencyMgr& wallet = CurrencyMgr::Instance();
    wallet.AddCoin(rewardCash);
    wallet.SetDiamond(wallet.Diamond() + rewardDiamond);
    // Takes off the collected amounts instead of clearing the saved pile, which may also hold
    // rewards a worker is still carrying. With 500 saved and 300 in view, 200 stay until that
    // worker sells.
    if (farmInfo) farmInfo->AddReward(-rewardCash, -rewardDiamond);
    eng::Vec3 point = btnCollect ? btnCollect->transform().position() : eng::Vec3(0.0f);
    Send::SendMsg(SendType::ShowFlyCoin, {CurrencyType::Cash, point, 10});
    if (rewardDiamond > 0) {
        // The number of flying diamonds follows the amount within 1 to 10: 0.5 gives 1, 4 gives 4
        // and 250 gives 10.
        int n = std::clamp(static_cast<int>(rewardDiamond), 1, 10);
        Send::SendMsg(SendType::ShowFlyCoin, {CurrencyType::Diamond, point, n});
    }
    // Cleared last, because the wallet, the saved pile and the messages above still need the
    // amounts.
    rewardCash = 0;
    rewardDiamond = 0;
    RefreshRewardModel(false);
}

FarmAnimalView* FarmView::GetCanUseAnimalView() {
    std::vector<FarmAnimalView*> free;
    for (auto& pen : animalViewList) {
        if (pen->CanUse()) free.push_back(pen.get());
    }
    // Has to return before the draw, whose upper bound would be -1 for an empty list.
    if (free.empty()) return nullptr;
    return free[ToolMgr::Instance().RangeWithMax(0, static_cast<int>(free.size()) - 1)];
}

FarmAnimalView* FarmView::GetAnimalView(FarmAnimalInfo* info) {
    for (auto& pen : animalViewList) {
        // Compared by address, so an equal copy of a record finds no pen.
        if (pen->animalInfo == info) return pen.get();
    }
    return nullptr;
}

// Takes a returned button from the free list first and builds a new one when there is none.
// lockUIList holds plain pointers to the free buttons, while ownedLockUIs owns every button built
// here. The owning list stores unique_ptr, so its growth does not move the buttons, whose click
// handlers keep their own address.
FarmDecorationLockUI* FarmView::GetDecorationLockUI() {
    if (!lockUIList.empty()) {
        FarmDecorationLockUI* ui = lockUIList.front();
        lockUIList.erase(lockUIList.begin());
        return ui;
    }
    if (!DecorationLockUITemplate) return nullptr;
    eng::GameObject* marker = ObjectPool::Instance().Get("Farm", "FarmLock", DecorationLockUITemplate->parent(), false);
    if (!marker) return nullptr;
    // Numbers the panels from 1, so each button built gets its own panel name.
    int number = static_cast<int>(ownedLockUIs.size()) + 1;
    eng::GameObject* panel = FarmSceneUI::Attach(marker->Find("unlockUI_farmBuild"), "FarmLockUI",
                                                 "FarmLock_" + std::to_string(number), m_camera);
    ownedLockUIs.push_back(std::make_unique<FarmDecorationLockUI>(marker, panel));
    return ownedLockUIs.back().get();
}

void FarmView::RecycleDecorationLockUI(FarmDecorationLockUI* ui) {
    // Unbinds and hides the button before it can be lent again. A button must be returned once per
    // loan, or two decorations would share it; ShowLockUI clears its pointer for that reason.
    ui->SetView(nullptr);
    lockUIList.push_back(ui);
}

// Creates the game for an animal type on first use and keeps it for later calls. If the pool has
// no object, nothing is stored and the next call tries again.
BaseMiniGameCtrl* FarmView::GetMiniGame(AnimalType type) {
    if (auto it = miniGameDic.find(type); it != miniGameDic.end()) return it->second;
    eng::GameObject* root = FarmCtrl::Instance().gameObject();
    eng::GameObject* object = ObjectPool::Instance().Get("Farm", "Game_" + EnumName(type), root, false);
    if (!object) return nullptr;
    auto* game = object->GetOrAddComponent<BaseMiniGameCtrl>();
    // The parent is the farm root, itself placed at height 100, so the game sits at a world height
    // of 200, above the farm.
    object->transform().SetLocalPosition({0, 100, 0});
    game->Init(type);
    miniGameDic[type] = game;
    return game;
}

void FarmView::OpenMiniGame(AnimalType type) {
    BaseMiniGameCtrl* game = GetMiniGame(type);
    if (!game) return;
    // Called before the window opens, so the window receives a game that already knows this view.
    game->Ready(this);
    WindowMgr& windows = WindowMgr::Instance();
    windows.CloseWindow("FarmWindow");
    windows.CloseWindow("TopDataWindow");
    FarmMiniGameWindow::OpenWindow(game);
}
