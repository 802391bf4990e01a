/*
 * Binds the controls of a tip window, refreshes them before each opening and releases the tip on
 * close. Instance() can create the window without opening it, so a caller can set tipInfo first;
 * WindowMgr::DoOpen then calls OnPreOpen, which runs Refresh, and InitMsg. Closing runs ClearMsg
 * before OnPreClose, so the buttons are detached before the tip is recycled.
 */
#pragma once
#include "engine/core/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/sound/SoundMgr.h"
#include "framework/util/Util.h"
#include "framework/window/BaseWindow.h"
#include "framework/window/WindowMgr.h"

// Recycle is looked up only on instantiation, so a class using this default needs the full TipInfo
// by then.
class TipInfo;

// Base of the tip pop-ups: a close and an OK button, a title, the OK label and an icon,
// showing the tip in tipInfo, which goes back to its pool when the window closes.
template <typename T, typename Info = TipInfo>
class TipInfoWindow : public BaseWindow {
public:
    static T* Instance() { return WindowMgr::InstanceOf(instance_); }

    void InitCtrl() override {
        eng::GameObject* root = gameObject();
        btnClose = Util::GetChildControl<eng::Button>(root, "Root/BG/btnClose");
        btnOK = Util::GetChildControl<eng::Button>(root, "Root/BG/btnOK");
        txtTitle = Util::GetChildControl<eng::Text>(root, "Root/BG/title");
        txtBtn = Util::GetChildControl<eng::Text>(root, "Root/BG/btnOK/Text");
        imgIcon = Util::GetChildControl<eng::Image>(root, "Root/BG/icon");
    }
    void OnPreOpen() override { Refresh(); }
    void InitMsg() override {
        Util::AddListener(btnClose, [this] { OnCloseClick(); }, true);
        Util::AddListener(btnOK, [this] { OnOKClick(); }, true);
    }
    void ClearMsg() override {
        Util::RemoveListener(btnClose);
        Util::RemoveListener(btnOK);
    }
    void OnPreClose() override {
        BaseWindow::OnPreClose();
        if (tipInfo) {
            tipInfo->Recycle();
            // Cleared because the window is kept and reopened; otherwise a later close could
            // recycle the same tip twice.
            tipInfo = nullptr;
        }
    }
    // The base handlers only play the click; closing the window or acting on the tip is left to
    // overrides, which the listeners reach through these virtual calls.
    virtual void OnCloseClick() { SoundMgr::Instance().PlaySound("click"); }
    virtual void OnOKClick() { SoundMgr::Instance().PlaySound("click"); }
    virtual void Refresh() {}

    eng::Button* btnClose = nullptr;
    eng::Button* btnOK = nullptr;
    eng::Text* txtTitle = nullptr;
    eng::Text* txtBtn = nullptr;
    eng::Image* imgIcon = nullptr;
    Info* tipInfo = nullptr;

private:
    static inline eng::Ref<T> instance_;
};
