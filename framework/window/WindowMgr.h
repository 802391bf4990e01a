#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/TypeName.h"
#include "engine/scene/GameObject.h"
#include "framework/core/Singleton.h"

class BaseWindow;

// Opens and closes windows by class name. Each window is created on first request and kept.
class WindowMgr : public Singleton<WindowMgr> {
public:
    // Builds a window's object tree and adds its window component; registered per class.
    using Builder = std::function<BaseWindow*(eng::GameObject& root)>;
    static void RegisterWindow(const std::string& name, Builder builder);
    template <typename T>
    static void RegisterWindow() {
        RegisterWindow(eng::TypeName<T>(), [](eng::GameObject& root) -> BaseWindow* { return root.template AddComponent<T>(); });
    }

    void Init() {}
    void Clear() {}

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
    bool IsOpen(const std::string& name) const;

    std::map<std::string, BaseWindow*> allList;
    std::vector<std::string> openList;

private:
    BaseWindow* InstantiateWin(const std::string& name);
    void DoOpen(BaseWindow& window);
    void DoClose(BaseWindow& window);
    static std::map<std::string, Builder>& Builders();
};
