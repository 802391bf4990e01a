#include "framework/window/BaseWindow.h"

#include "engine/scene/GameObject.h"
#include "framework/window/WindowMgr.h"

void BaseWindow::CloseWindow() { WindowMgr::Instance().CloseWindow(name_); }

WindowInfo& BaseWindow::windowInfo() {
    if (!m_windowInfo) m_windowInfo = gameObject()->GetOrAddComponent<WindowInfo>();
    return *m_windowInfo;
}
