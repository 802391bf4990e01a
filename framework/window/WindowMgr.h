#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/TypeName.h"
#include "engine/scene/GameObject.h"
#include "framework/core/Singleton.h"

class BaseWindow;
class MaskItemView;

// Opens and closes windows by class name. A window is created from its template
// "ui/Win_" + name on its first request and kept; windows of one group other than 0
// exclude each other; each window sits on the canvas of its type.
class WindowMgr : public Singleton<WindowMgr> {
public:
    WindowMgr();
    ~WindowMgr() override;

    // Makes a window class known to templates under its class name: the builder adds the
    // window component to the template's root.
    using Builder = std::function<BaseWindow*(eng::GameObject& root)>;
    static void RegisterWindow(const std::string& name, Builder builder);
    template <typename T>
    static void RegisterWindow() {
        RegisterWindow(eng::TypeName<T>(), [](eng::GameObject& root) -> BaseWindow* { return root.template GetOrAddComponent<T>(); });
    }

    void Init() {}
    void Clear() {}

    // The window, created on first request; nullptr when it cannot be made.
    BaseWindow* GetWindow(const std::string& name);
    void OpenWindow(const std::string& name);
    template <typename T>
    void OpenWindow() {
        OpenWindow(eng::TypeName<T>());
    }
    void CloseWindow(const std::string& name);
    template <typename T>
    void CloseWindow() {
        CloseWindow(eng::TypeName<T>());
    }
    void CloseGroupWindow(int group);
    // The window of class T, kept in the class's own slot; created (not opened) on first request.
    template <typename T>
    static T* InstanceOf(eng::Ref<T>& slot) {
        T* window = slot.get();
        if (!window) {
            window = dynamic_cast<T*>(Instance().GetWindow(eng::TypeName<T>()));
            slot = window;
        }
        return window;
    }
    bool IsOpen(const std::string& name) const;
    // True while a pop-up is open: a window that dims the screen behind it with its mask.
    bool IsPopUpOpen() const;

    std::map<std::string, BaseWindow*> allList;
    std::vector<std::string> openList;
    std::vector<std::unique_ptr<MaskItemView>> maskItemViewList;

private:
    BaseWindow* InstantiateWin(const std::string& name);
    void DoOpen(BaseWindow& window);
    void ResetWindow(BaseWindow& window);
    void PlayOpen(BaseWindow& window);
    void OnOpened(BaseWindow& window);
    void DoClose(BaseWindow& window);
    void PlayClose(BaseWindow& window);
    void OnClosed(BaseWindow& window);
    // A close whose animation still runs ends now: mask released, window hidden, OnClose.
    void FinishClosing(BaseWindow& window);
    void AddMask(BaseWindow& window);
    MaskItemView* FreeMask();

};
