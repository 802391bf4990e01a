#pragma once
#include "framework/window/BaseWindowWrapper.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

// Greets the player once in a newly reached world: its animal and what it sells.
class WorldTipWindow : public BaseWindowWrapper<WorldTipWindow> {
public:
    // Greets for the current world when a greeting is pending; the greeting is used up
    // even when the feature flag keeps it from showing.
    static void OpenWindow();

    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;

    eng::Button* btnOK = nullptr;
    eng::Image* imgIcon = nullptr;
    eng::Text* txtDesc = nullptr;
};
