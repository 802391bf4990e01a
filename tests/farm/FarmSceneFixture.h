#pragma once
#include "economy/CEOMgr.h"
#include "farm/FarmMgr.h"
#include "farm/scene/FarmAICtrl.h"
#include "farm/scene/FarmCharAIProxy.h"
#include "farm/scene/FarmCtrl.h"
#include "farm/scene/FarmView.h"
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
