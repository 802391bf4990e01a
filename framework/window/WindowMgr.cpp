#include "framework/window/WindowMgr.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/window/BaseWindow.h"

std::map<std::string, WindowMgr::Builder>& WindowMgr::Builders() {
    static std::map<std::string, Builder> builders;
    return builders;
}

void WindowMgr::RegisterWindow(const std::string& name, Builder builder) { Builders()[name] = std::move(builder); }

BaseWindow* WindowMgr::GetWindow(const std::string& name) {
    auto it = allList.find(name);
    if (it != allList.end()) return it->second;
    BaseWindow* window = InstantiateWin(name);
    allList[name] = window;
    return window;
}

BaseWindow* WindowMgr::InstantiateWin(const std::string& name) {
    auto it = Builders().find(name);
    if (it == Builders().end()) {
        eng::Log::Error("无法获得窗口" + name + "资源！");
        return nullptr;
    }
    auto* root = eng::GameObject::Create("Win_" + name);
    root->SetActive(false);
    BaseWindow* window = it->second(*root);
    if (!window) {
        eng::Log::Error("预制上没有挂对应的脚本:" + name);
        return nullptr;
    }
    window->name_ = name;
    // The creation step (InitCtrl) runs now, while the window stays hidden.
    eng::Scene::Guard("window creation", [&] { window->InitCtrl(); });
    return window;
}

void WindowMgr::OpenWindow(const std::string& name) {
    BaseWindow* window = GetWindow(name);
    if (!window) {
        eng::Log::Error("open window fail window is null " + name);
        return;
    }
    if (window->hasOpen) return;
    int group = window->windowInfo().group;
    if (group != 0) CloseGroupWindow(group);
    openList.push_back(name);
    DoOpen(*window);
}

void WindowMgr::DoOpen(BaseWindow& window) {
    window.hasOpen = true;
    window.OnPreOpen();
    window.InitMsg();
    window.gameObject()->SetActive(true);
    window.OnOpen();
}

void WindowMgr::CloseWindow(const std::string& name) {
    auto it = allList.find(name);
    if (it == allList.end() || !it->second || !it->second->hasOpen) return;
    std::erase(openList, name);
    DoClose(*it->second);
}

void WindowMgr::DoClose(BaseWindow& window) {
    window.hasOpen = false;
    window.ClearMsg();
    window.OnPreClose();
    window.gameObject()->SetActive(false);
    window.OnClose();
}

void WindowMgr::CloseGroupWindow(int group) {
    for (const std::string& name : std::vector<std::string>(openList)) {
        BaseWindow* window = allList[name];
        if (window && window->windowInfo().group == group) CloseWindow(name);
    }
}

bool WindowMgr::IsOpen(const std::string& name) const {
    return std::find(openList.begin(), openList.end(), name) != openList.end();
}
