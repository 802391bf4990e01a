#pragma once
#include <string>

#include <glm/vec2.hpp>

#include "engine/routine/Routine.h"
#include "framework/localization/LangArg.h"
#include "framework/window/BaseWindowWrapper.h"

namespace eng {
class Animator;
class Button;
class RectTransform;
class Text;
}  // namespace eng

// The game-wide toast: one localised line that closes after 1.5 s or on a tap. After
// "Not much diamonds" or "Not much research coin" it opens the shop, closing the window
// that raised it (when that window asked to be remembered).
class MsgTipWindow : public BaseWindowWrapper<MsgTipWindow> {
public:
    static constexpr float closeTime = 1.5f;
    static constexpr float closeAnimTime = 0.5f;

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    void Update() override;

    void ShowTip(const std::string& key, const LangArgs& args = {});
    void ShowTip(const std::string& key, bool withMask, float offsetY, const LangArgs& args = {});
    void ShowTipWithWindow(const std::string& windowName, const std::string& key, const LangArgs& args = {});
    void ShowLastWindow(bool show, bool reset);
    void ClearLastWindow() { ShowLastWindow(false, true); }

    bool closing() const { return coDelay != nullptr; }

    eng::Text* txtTitle = nullptr;
    eng::Animator* m_anim = nullptr;
    eng::RectTransform* BG = nullptr;
    eng::Button* btnClose = nullptr;
    float curTime = 0;
    eng::RoutineHandle coDelay;
    bool showMask = true;
    glm::vec2 offset{0.0f};
    std::string msgDesc;
    std::string lastWindowName;

private:
    void Show(const std::string& key, const LangArgs& args);
    void OnCloseClick();
    void StopDelay();
    eng::Routine DelayClose();
};
