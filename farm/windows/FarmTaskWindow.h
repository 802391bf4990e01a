#pragma once
#include <functional>

#include "framework/refdata/AnimalType.h"
#include "framework/window/BaseWindowWrapper.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

// The farm task: what to collect, how much and for what reward; starting it starts the game.
class FarmTaskWindow : public BaseWindowWrapper<FarmTaskWindow> {
public:
    static void OpenWindow(AnimalType type, std::function<void()> action);

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    eng::Text* txtDesc = nullptr;
    eng::Text* txtCount = nullptr;
    eng::Text* txtTask = nullptr;
    eng::Text* txtReward = nullptr;
    eng::Image* iconProduct = nullptr;
    eng::Button* btnClose = nullptr;
    eng::Button* btnStart = nullptr;
    std::function<void()> action;
    AnimalType curAnimalType = AnimalType::Chicken;

private:
    static inline AnimalType pendingType = AnimalType::Chicken;
    static inline std::function<void()> pendingAction;
};
