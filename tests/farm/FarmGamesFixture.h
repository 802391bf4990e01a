#pragma once
#include <string>

#include "engine/input/Input.h"
#include "engine/render3d/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "farm/games/MiniGameChickenCtrl.h"
#include "farm/windows/FarmMiniGameWindow.h"
#include "farm/windows/FarmTaskWindow.h"
#include "farm/windows/FarmWindows.h"
#include "framework/window/UIRootTwoD.h"
#include "framework/window/WindowMgr.h"
#include "mainui/MsgTipWindow.h"
#include "mainui/TopDataWindow.h"
#include "tests/farm/FarmSceneFixture.h"

// The farm scene with its windows, the chicken pen built: a farm task can be started and its
// game played through the pointer.
class FarmGamesTest : public FarmSceneFixture {
protected:
    void SetUp() override {
        FarmSceneFixture::SetUp();
        UseFarmWindows();
        WindowMgr::RegisterWindow<TopDataWindow>();
        StartFarm();
        BuildChickens(1);
    }
    // The task offered and started from the task window; the game window's opening played.
    MiniGameChickenCtrl& StartChickenTask() {
        Farm().RefreshTask(false);
        FarmCtrl::Instance().OpenTaskWindow();
        Frames(2);
        FarmTaskWindow::Instance()->btnStart->onClick.Invoke();
        Frames(1);
        auto* game = dynamic_cast<MiniGameChickenCtrl*>(View().miniGameDic.at(AnimalType::Chicken));
        EXPECT_NE(game, nullptr);
        return *game;
    }
    // A task of the given animal started from its task window.
    template <typename Game>
    Game& StartTask(AnimalType type) {
        Farm().RefreshTask(false);
        FarmView* view = &View();
        FarmTaskWindow::OpenWindow(type, [view, type] { view->OpenMiniGame(type); });
        Frames(2);
        EXPECT_EQ(FarmTaskWindow::Instance()->txtCount->text(), "x" + std::to_string(FarmMgr::GetMiniGameTarget(type)));
        FarmTaskWindow::Instance()->btnStart->onClick.Invoke();
        Frames(1);
        auto* game = dynamic_cast<Game*>(View().miniGameDic.at(type));
        EXPECT_NE(game, nullptr);
        return *game;
    }
    std::string Count() const {
        auto* w = FarmMiniGameWindow::Instance();
        auto* view = w ? w->activeView() : nullptr;
        return view && view->txtCount ? view->txtCount->text() : "?";
    }
    // A press and release on the world point, through the game camera.
    void Tap(BaseMiniGameCtrl& game, const glm::vec3& world) {
        glm::vec3 s = game.m_camera->WorldToScreenPoint(world);
        auto* input = runtime->Get<eng::Input>();
        input->PushPointer(eng::Input::PointerAction::Down, {s.x, s.y});
        Frames(1);
        input->PushPointer(eng::Input::PointerAction::Up, {s.x, s.y});
        Frames(1);
    }
    static FarmEggView* TappableEgg(MiniGameChickenCtrl& game) {
        for (FarmEggView* egg : game.eggList) {
            if (egg->CanTap()) return egg;
        }
        return nullptr;
    }
    // Taps lying eggs until the count reaches n (chickens lay more meanwhile).
    void CollectUpTo(MiniGameChickenCtrl& game, int n) {
        for (int guard = 0; game.curCount() < n && guard < 4000; ++guard) {
            if (FarmEggView* egg = TappableEgg(game)) {
                Tap(game, egg->tr->transform().position() + glm::vec3(0, 0.2f, 0));
            } else {
                Frames(5);
            }
        }
    }
    static bool IsOpen(const std::string& name) { return WindowMgr::Instance().IsOpen(name); }
};
