#pragma once
#include <memory>

#include "framework/bus/BroadcastCallBack.h"
#include "framework/window/BaseWindowWrapper.h"
#include "minigames/eggshot/FarmEggShotHPUIView.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng

// The fight's display: both sides' hit-point bars, the aiming guide and the aim timer.
class FarmEggShotGameWindow : public BaseWindowWrapper<FarmEggShotGameWindow> {
public:
    static constexpr float limitTime = 5;

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    void Update() override;

    void ShowGuide(bool show);
    // Shows or hides the aim timer, which restarts at 0.
    void ShowTimeCounter(bool show);

    eng::GameObject* guideTr = nullptr;
    eng::Image* imgTimeFill = nullptr;
    eng::Text* txtTime = nullptr;
    float curTime = 0;
    std::unique_ptr<FarmEggShotHPUIView> playerHP;
    std::unique_ptr<FarmEggShotHPUIView> enemyHP;

private:
    void RefreshHP(bool anim);
    void OnHPChange(const Payload&) { RefreshHP(true); }
};
