#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "framework/window/WindowInfo.h"

// Base of every window. Hooks, in the order the window manager calls them: InitCtrl once at
// creation; for each opening OnPreOpen, InitMsg, (shown), OnOpen; for each closing ClearMsg,
// OnPreClose, (hidden), OnClose.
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
    bool hasOpen = false;

private:
    friend class WindowMgr;
    std::string name_;
    WindowInfo* m_windowInfo = nullptr;
};
