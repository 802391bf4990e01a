/*
 * Builds the parts windows share, an optional closer behind the content and a canvas group, and
 * closes by name through WindowMgr.
 */
#include "framework/window/BaseWindow.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/window/UITemplate.h"
#include "framework/window/WindowMgr.h"

void BaseWindow::CloseWindow() { WindowMgr::Instance().CloseWindow(name_); }

// Fetched on first use, since AddClose reads it before InitCtrl runs.
WindowInfo& BaseWindow::windowInfo() {
    if (!m_windowInfo) m_windowInfo = gameObject()->GetOrAddComponent<WindowInfo>();
    return *m_windowInfo;
}

void BaseWindow::Create() {
    AddClose();
    InitCtrl();
    canvasGroup_ = gameObject()->GetOrAddComponent<eng::CanvasGroup>();
}

void BaseWindow::AddClose() {
    if (!windowInfo().closeOnEmpty || emptyClose) return;
    emptyClose = UITemplate::Instantiate("ui/Prefab/WindowClose", gameObject());
    if (!emptyClose) return;
    emptyClose->layer = gameObject()->layer;
    emptyClose->SetName("EmptyClose");
    // As first sibling it draws behind the window's content, whose own controls therefore get a
    // click first.
    emptyClose->SetAsFirstSibling();
    if (auto* button = emptyClose->GetComponent<eng::Button>()) {
        // Drops listeners already on the button, leaving CloseWindow as its action.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] { CloseWindow(); });
    }
}
