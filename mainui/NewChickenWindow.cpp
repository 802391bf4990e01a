/*
 * Fills the reveal window and opens it. The static ShowWindow overloads first offer themselves to
 * the pending queue and stop there if a reveal is already open; otherwise they store the data,
 * pick the model with ShowAnimal and open. Update turns the visible model, OnOKClick closes the
 * window and runs the stored action, and OnClose lets the next waiting call run.
 */
#include "mainui/NewChickenWindow.h"

#include "economy/AcNumMgr.h"
#include "economy/CurrencyType.h"
#include "economy/FactoryMgr.h"
#include "economy/FloorInfo.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/bus/Send.h"
#include "framework/sound/SoundMgr.h"
#include "framework/util/Util.h"
#include "framework/views/TavoUIObject3D.h"
#include "framework/window/WindowControls.h"
#include "platform/PlatformManager.h"

void NewChickenWindow::ShowWindow(AnimalType type, int productID, FloorInfo* floor, Action action) {
    NewChickenWindow* window = Instance();
    if (!window) return;
    if (window->pending.Defer(window->hasOpen, [=] { ShowWindow(type, productID, floor, action); })) return;
    window->namedModel.clear();
    window->isLock = false;
    window->floorInfo = floor;
    window->action = action;
    if (floor) {
        window->floorID = floor->FloorID();
        // Floors of this build carry no diamond reward for their unlock.
        window->unlockReward = 0;
        if (window->txtReward) window->txtReward->SetText("+" + std::to_string(window->unlockReward));
    }
    window->ShowAnimal(type, productID);
    window->Open();
}

void NewChickenWindow::ShowWindow(AnimalType type, int productID, bool lock, Action action) {
    NewChickenWindow* window = Instance();
    if (!window) return;
    // This overload queues itself, since the call below would queue just the floor variant and
    // lose the lock flag.
    if (window->pending.Defer(window->hasOpen, [=] { ShowWindow(type, productID, lock, action); })) return;
    ShowWindow(type, productID, static_cast<FloorInfo*>(nullptr), action);
    // The call above set isLock to false and may already have run OnPreOpen, so the flag and the
    // note are set again after it.
    window->isLock = lock;
    WindowControls::Show(window->txtLock, lock);
    if (lock) {
        // The cash shown is 300 times secondIncome: an income of 10 gives 3000 before formatting.
        Util::SetText(window->txtLock,
                      "The specified factory has no available production line, has been converted to cash {0}",
                      {AcNumMgr::ACNum(FactoryMgr::Instance().secondIncome * 300, false, 3)});
    }
}

void NewChickenWindow::ShowWindow(AnimalType type, const std::string& modelName, Action action) {
    NewChickenWindow* window = Instance();
    if (!window) return;
    if (window->pending.Defer(window->hasOpen, [=] { ShowWindow(type, modelName, action); })) return;
    window->namedModel = modelName;
    window->floorInfo = nullptr;
    window->isLock = false;
    window->action = action;
    // The id must not be 0, which means no model; another value works, as namedModel takes the
    // place of the built name.
    window->ShowAnimal(type, 1);
    window->Open();
}

void NewChickenWindow::Open() { WindowMgr::Instance().OpenWindow("NewChickenWindow"); }

void NewChickenWindow::InitCtrl() {
    WindowControls c(gameObject());
    btnOK = c.Get<eng::Button>("Root/BG/btnOK");
    txtReward = c.Get<eng::Text>("Root/BG/txtReward");
    txtLock = c.Get<eng::Text>("Root/BG/txtLock");
    for (const auto& [type, name] : EnumTraits<AnimalType>::members) {
        if (auto* view = c.Get<TavoUIObject3D>("Root/BG/Show/UIObject3D_" + std::string(name))) uiObjDic[type] = view;
    }
}

std::string NewChickenWindow::ModelName(AnimalType type, int animalID) const {
    if (animalID == 0) return {};
    // Chicken with id 3 becomes Chicken_3, unless a named model overrides it.
    return namedModel.empty() ? EnumName(type) + "_" + std::to_string(animalID) : namedModel;
}

void NewChickenWindow::ShowAnimal(AnimalType type, int animalID) {
    for (auto& [key, view] : uiObjDic) view->gameObject()->SetActive(key == type);
    // Kept for Update, which turns the view of this type.
    shownType = type;
    auto it = uiObjDic.find(type);
    if (it == uiObjDic.end()) return;
    std::string model = ModelName(type, animalID);
    if (model.empty()) return;
    it->second->ResetRot();
    // Loading is skipped when the view already holds this model; its rotation has been reset
    // either way.
    if (model != it->second->modelName()) it->second->SetModel(EnumName(type), model);
}

void NewChickenWindow::OnPreOpen() {
    WindowControls::Show(txtReward, false);
    SoundMgr::Instance().PlaySound("up");
    WindowControls::Show(txtLock, isLock);
}

void NewChickenWindow::InitMsg() { Util::AddListener(btnOK, [this] { OnOKClick(); }, true); }

void NewChickenWindow::ClearMsg() { Util::RemoveListener(btnOK); }

void NewChickenWindow::OnOKClick() {
    SoundMgr::Instance().PlaySound("click");
    if (floorInfo) {
        if (WindowControls::Shown(txtReward)) {
            Send::SendMsg(SendType::ShowFlyCoin, {CurrencyType::Diamond, transform().position(), unlockReward});
        }
        FactoryMgr::Instance().CheckAllComplete();
    }
    // The action is taken out before closing because OnClose can start a waiting reveal, which
    // stores its own action here; clearing the member afterwards could wipe that one.
    Action done = std::move(action);
    action = nullptr;
    CloseWindow();
    if (done) done();
}

void NewChickenWindow::Update() {
    if (!hasOpen) return;
    auto it = uiObjDic.find(shownType);
    if (it == uiObjDic.end()) return;
    // Unscaled time keeps the model turning when game time is slowed or stopped; at 30 degrees a
    // second, a 0.02 s frame adds 0.6.
    float step = turnSpeed * eng::Runtime::Current().clock().unscaledDeltaTime();
    it->second->RotTarget(it->second->rotation() + glm::vec3(0, step, 0));
}

void NewChickenWindow::OnClose() {
    PlatformManager::Instance().showAd("newChicken");
    // Closing releases the next waiting reveal; without this call the queue would not move on.
    pending.RunNext();
}
