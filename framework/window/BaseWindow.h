#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/window/WindowInfo.h"

namespace eng {
class CanvasGroup;
class GameObject;
}  // namespace eng
class MaskItemView;

// Base of every window. InitCtrl runs once, when the window object is created on its
// first request; each opening runs OnPreOpen, InitMsg, shows the window, animates and then
// OnOpen; each closing runs ClearMsg, OnPreClose, animates, hides the window and OnClose.
class BaseWindow : public eng::Component {
public:
    virtual void InitCtrl() {}
    virtual void DestroyUI() {}
    virtual void OnPreOpen() {}
    virtual void OnOpen() {}
    virtual void OnPreClose() {}
    virtual void OnClose() {}
    virtual void InitMsg() {}
    virtual void ClearMsg() {}
    virtual void InitBtn() {}
    virtual void CloseWindow();

    // The window's name: its class name.
    const std::string& windowName() const { return name_; }
    WindowInfo& windowInfo();
    eng::CanvasGroup* canvasGroup() const { return canvasGroup_; }

    bool hasOpen = false;
    eng::GameObject* emptyClose = nullptr;
    MaskItemView* mask = nullptr;
    eng::Tween tweener;

private:
    friend class WindowMgr;
    // The creation step, once per window: the empty-area closer, InitCtrl, the canvas group.
    void Create();
    void AddClose();

    std::string name_;
    WindowInfo* m_windowInfo = nullptr;
    // The two-step scale of a Scale opening, which the close stops.
    eng::Tween openScale_;
    // The closing animation runs.
    bool closing_ = false;
    eng::CanvasGroup* canvasGroup_ = nullptr;
};
