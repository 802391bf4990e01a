#pragma once
#include "economy/CEOMgr.h"
#include "engine/resources/Resources.h"
#include "farm/FarmMgr.h"
#include "farm/scene/FarmAICtrl.h"
#include "farm/scene/FarmCharAIProxy.h"
#include "farm/scene/FarmCtrl.h"
#include "farm/scene/FarmView.h"
#include "farm/windows/FarmWindows.h"
#include "framework/window/UIRootTwoD.h"
#include "framework/window/WindowMgr.h"
#include "mainui/MsgTipWindow.h"
#include "tests/economy/scene/SceneFixture.h"
#include "tests/farm/FarmTables.h"

// The factory scene's fixture with the farm tables read and the shipped farm scene built
// (hidden) under its root, as the start of play builds it.
class FarmSceneFixture : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        LoadFarmTableRows();
        CEOMgr::Instance().Init();
        FarmMgr::Instance().Init();
    }
    void StartFarm() { FarmCtrl::Instance().Init(); }
    // The shipped data and the interface root with the farm windows and the toast registered.
    void UseFarmWindows() {
        eng::Resources::Of(*runtime).SetRoot(GAME_DATA_DIR);
        eng::GameObject::Create("UIRootTwoD")->AddComponent<UIRootTwoD>();
        RegisterFarmWindows();
        WindowMgr::RegisterWindow<MsgTipWindow>();
    }

    static FarmView& View() { return *FarmCtrl::Instance().m_farm; }
    static FarmInfo& Farm() { return *FarmMgr::Instance().GetFramInfo(1); }
    static FarmAnimalInfo& Pen(AnimalType type) { return *Farm().GetAnimalInfo(type); }
    static FarmAnimalView& PenView(AnimalType type) { return *View().GetAnimalView(&Pen(type)); }
    static FarmCharAIProxy& Figure(int k) { return *View().aiCtrl->charAIList[k]; }
    static bool SceneShown() { return View().farmSceneTr->activeSelf(); }
    // The chicken pen bought with the given number of animals on a road of level 3.
    static void BuildChickens(int count) {
        Farm().GetDecorationInfo(FarmDecorationType::Road)->Lv = 3;
        Pen(AnimalType::Chicken).Upgrade(true);
        auto* track = Pen(AnimalType::Chicken).GetUpgradeInfo(FarmAnimalUpgradeType::Count);
        while (track->Level() < count) track->Upgrade(true);
    }
    static int ReadyCount(AnimalType type) {
        int n = 0;
        for (auto& animal : PenView(type).animalList) n += animal->isReadyCollect ? 1 : 0;
        return n;
    }
};
