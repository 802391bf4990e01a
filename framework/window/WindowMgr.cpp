/*
 * Builds windows from templates, keeps them for reuse and drives them through opening and closing.
 * OpenWindow goes through DoOpen and PlayOpen to OnOpened, CloseWindow through DoClose and
 * PlayClose to OnClosed; the last step runs at once when there is no animation, otherwise when the
 * tween completes. hasOpen turns false as a close starts, while closing_ stays true until
 * OnClosed, so together they tell open, closing and closed apart. openList drops a name before its
 * closing animation, whereas allList keeps the window.
 */
#include "framework/window/WindowMgr.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/core/PlatformHooks.h"
#include "framework/window/BaseWindow.h"
#include "framework/window/MaskItemView.h"
#include "framework/window/UIRootTwoD.h"
#include "framework/window/UITemplate.h"
#include "framework/window/WindowComponents.h"

namespace {

// showAd defaults to true, so a Tips or System window asks for ads unless its template turns them
// off; Normal and Modal windows do not, whatever the flag says.
bool IsAdPoint(const WindowInfo& info) {
    return (info.windowType == WindowType::Tips || info.windowType == WindowType::System) && info.showAd;
}

eng::Tween Fade(eng::CanvasGroup* group, float to, float time) {
    return eng::Tween::To<float>([group] { return group->alpha; }, [group](const float& a) { group->alpha = a; }, to,
                                 time)
        .SetLink(group)
        .SetTarget(group)
        .SetUpdate(true);
}

}  // namespace

WindowMgr::WindowMgr() { RegisterWindowComponents(); }

// Defined here, where MaskItemView is complete, because the unique_ptr list must be able to delete
// its elements.
WindowMgr::~WindowMgr() = default;

void WindowMgr::RegisterWindow(const std::string& name, Builder builder) {
    eng::Prefab::RegisterComponent(name, [builder](eng::GameObject& object, const nlohmann::json&) { builder(object); });
}

BaseWindow* WindowMgr::GetWindow(const std::string& name) {
    auto it = allList.find(name);
    if (it != allList.end()) return it->second;
    BaseWindow* window = InstantiateWin(name);
    // A failed build is stored as null as well, so later requests return null without loading the
    // template again.
    allList[name] = window;
    return window;
}

BaseWindow* WindowMgr::InstantiateWin(const std::string& name) {
    RegisterWindowComponents();
    const nlohmann::json* tree = UITemplate::Load("ui/Win_" + name);
    if (!tree) {
        eng::Log::Error("无法获得窗口" + name + "资源！");
        return nullptr;
    }
    eng::GameObject* root = eng::Prefab::Instantiate(*tree);
    if (!root) {
        eng::Log::Error("无法获得窗口" + name + "资源！");
        return nullptr;
    }
    root->SetName("Win_" + name);
    root->SetActive(false);
    BaseWindow* window = root->GetComponent<BaseWindow>();
    if (!window) {
        // The copy stays in place, unusable.
        eng::Log::Error("预制上没有挂对应的脚本:" + name);
        return nullptr;
    }
    window->name_ = name;
    eng::Scene::Guard("window creation", [&] { window->Create(); });
    UIRootTwoD::GetOrCreate().SortWindow(root->transform(), window->windowInfo().windowType);
    return window;
}

void WindowMgr::OpenWindow(const std::string& name) {
    BaseWindow* window = GetWindow(name);
    if (!window) {
        eng::Log::Error("open window fail window is null " + name);
        return;
    }
    if (window->hasOpen) return;
    // Reopened while its close still animates: that close ends first.
    if (window->closing_) FinishClosing(*window);
    int group = window->windowInfo().group;
    // The group is closed before this window joins openList, so it cannot close itself: an open
    // window of group 3 starts closing before another of group 3 is listed.
    if (group != 0) CloseGroupWindow(group);
    openList.push_back(name);
    window->gameObject()->SetAsLastSibling();
    DoOpen(*window);
}

void WindowMgr::DoOpen(BaseWindow& window) {
    if (window.hasOpen) return;
    // Set before the hooks run, so a hook that asks to open this window again returns early.
    window.hasOpen = true;
    // A kept window can still carry the end state of its last close, such as scale 0 or alpha 0,
    // so it is reset before it is shown.
    ResetWindow(window);
    window.OnPreOpen();
    window.InitMsg();
    window.gameObject()->SetActive(true);
    PlayOpen(window);
    if (window.windowInfo().mask) AddMask(window);
}

void WindowMgr::ResetWindow(BaseWindow& window) {
    eng::Transform& t = window.transform();
    const WindowInfo& info = window.windowInfo();
    t.SetLocalPosition(info.openPos);
    t.SetLocalScale(eng::Vec3(1.0f));
    if (window.canvasGroup()) window.canvasGroup()->alpha = 1;
    if (info.windowType == WindowType::Tips) {
        eng::Vec3 front = t.localPosition();
        // Only Tips windows are shifted along z: an openPos.z of 0 becomes -200.
        front.z -= 200;
        t.SetLocalPosition(front);
    }
}

void WindowMgr::PlayOpen(BaseWindow& window) {
    window.tweener.Kill();
    window.openScale_.Kill();
    const WindowInfo& info = window.windowInfo();
    eng::Transform& t = window.transform();
    eng::CanvasGroup* group = window.canvasGroup();
    auto opened = [this, &window] {
        // Cleared before OnOpened, because OnOpen may close the window and store a new tween here,
        // which a later reset would lose.
        window.tweener = {};
        OnOpened(window);
    };
    auto scaleUp = [&]() -> eng::Tween {
        t.SetLocalScale(eng::Vec3(0.0f));
        // Grows from 0 to 1.1 in animTime, then settles to 1 in 0.1 s: 0.4 s in all at the default
        // 0.3.
        return eng::Sequence()
            .Append(eng::Tween::Scale(t, 1.1f, info.animTime).SetUpdate(true))
            .Append(eng::Tween::Scale(t, 1.0f, 0.1f).SetUpdate(true))
            .SetUpdate(true)
            .SetLink(&window);
    };
    switch (info.openAnimType) {
        case OpenAnimType::None: OnOpened(window); break;
        case OpenAnimType::Position:
            t.SetLocalPosition(info.defaultPos);
            window.tweener = eng::Tween::LocalMove(t, info.openPos, info.animTime).SetUpdate(true).OnComplete(opened);
            break;
        case OpenAnimType::Scale: window.openScale_ = scaleUp().OnComplete(opened); break;
        case OpenAnimType::Alpha:
            group->alpha = 0;
            window.tweener = Fade(group, 1, info.animTime).OnComplete(opened);
            break;
        case OpenAnimType::ScaleAndAlpha:
            group->alpha = 0;
            // Only the fade reports completion, so OnOpened runs once; with animTime 0.3 it comes
            // 0.1 s before the scale has settled.
            window.openScale_ = scaleUp();
            window.tweener = Fade(group, 1, info.animTime).OnComplete(opened);
            break;
        case OpenAnimType::Custom:
            OnOpened(window);
            eng::Log::Error("未实现");
            break;
    }
}

void WindowMgr::OnOpened(BaseWindow& window) {
    if (IsAdPoint(window.windowInfo())) PlatformHooks::Instance().ShowAd("func_open");
    window.OnOpen();
}

void WindowMgr::CloseWindow(const std::string& name) {
    BaseWindow* window = GetWindow(name);
    if (!window) {
        eng::Log::Error("open window fail window is null " + name);
        return;
    }
    if (!window->hasOpen) return;
    // Erased before DoClose, so IsOpen and IsPopUpOpen already leave this window out while it
    // animates away.
    std::erase(openList, name);
    DoClose(*window);
}

void WindowMgr::DoClose(BaseWindow& window) {
    if (!window.hasOpen) return;
    // Cleared first, so a close requested from ClearMsg or OnPreClose finds hasOpen false and
    // returns.
    window.hasOpen = false;
    window.ClearMsg();
    window.OnPreClose();
    PlayClose(window);
    // Without an animation PlayClose has already run OnClosed, which released the mask and cleared
    // closing_; only a close still in progress changes the mask's colour.
    if (window.mask && window.closing_) {
        float time = window.windowInfo().animTime;
        window.mask->ChangeColor(false, time);
    }
}

void WindowMgr::PlayClose(BaseWindow& window) {
    window.tweener.Kill();
    // A Scale opening still under way stops here, so its end cannot reach OnOpen.
    window.openScale_.Kill();
    window.closing_ = true;
    const WindowInfo& info = window.windowInfo();
    eng::Transform& t = window.transform();
    auto closed = [this, &window] {
        window.tweener = {};
        OnClosed(window);
    };
    switch (info.closeAnimType) {
        case OpenAnimType::None: OnClosed(window); break;
        case OpenAnimType::Position:
            t.SetLocalPosition(info.openPos);
            window.tweener = eng::Tween::LocalMove(t, info.defaultPos, info.animTime).SetUpdate(true).OnComplete(closed);
            break;
        case OpenAnimType::Scale:
            window.tweener = eng::Tween::Scale(t, 0.0f, info.animTime).SetUpdate(true).SetLink(&window).OnComplete(closed);
            break;
        case OpenAnimType::Alpha: window.tweener = Fade(window.canvasGroup(), 0, info.animTime).OnComplete(closed); break;
        case OpenAnimType::ScaleAndAlpha:
            Fade(window.canvasGroup(), 0, info.animTime);
            window.tweener = eng::Tween::Scale(t, 0.0f, info.animTime).SetUpdate(true).SetLink(&window).OnComplete(closed);
            break;
        case OpenAnimType::Custom:
            OnClosed(window);
            eng::Log::Error("未实现");
            break;
    }
}

void WindowMgr::OnClosed(BaseWindow& window) {
    // State and mask are released before OnClose, so a handler that opens the window again finds
    // it fully closed.
    window.closing_ = false;
    if (window.mask) {
        window.mask->ClearData();
        window.mask = nullptr;
    }
    window.gameObject()->SetActive(false);
    if (IsAdPoint(window.windowInfo())) PlatformHooks::Instance().ShowAd("func_close");
    window.OnClose();
}

void WindowMgr::FinishClosing(BaseWindow& window) {
    // The handle is emptied before the kill and closing_ is tested after it, so OnClosed does not
    // run a second time if the close has already ended.
    eng::Tween running = window.tweener;
    window.tweener = {};
    running.Kill();
    if (window.closing_) OnClosed(window);
}

void WindowMgr::CloseGroupWindow(int group) {
    // Walks a copy, because closing a window erases its name from openList during the loop.
    for (const std::string& name : std::vector<std::string>(openList)) {
        BaseWindow* window = allList[name];
        if (window && window->windowInfo().group == group) window->CloseWindow();
    }
}

bool WindowMgr::IsOpen(const std::string& name) const {
    return std::find(openList.begin(), openList.end(), name) != openList.end();
}

bool WindowMgr::IsPopUpOpen() const {
    return std::any_of(openList.begin(), openList.end(), [this](const std::string& name) {
        auto it = allList.find(name);
        return it != allList.end() && it->second && it->second->windowInfo().mask;
    });
}

void WindowMgr::AddMask(BaseWindow& window) {
    MaskItemView* mask = FreeMask();
    // When no mask can be built the window still opens, just without one.
    if (!mask) return;
    window.mask = mask;
    mask->SetData(*window.gameObject());
    mask->ChangeColor(true, window.windowInfo().animTime);
}

MaskItemView* WindowMgr::FreeMask() {
    for (auto& mask : maskItemViewList) {
        // A mask is reusable once its state is None; one whose object is gone is passed over and
        // stays in the list. The unique_ptr keeps a mask's address fixed as the vector grows, so
        // the pointer held by a window stays valid.
        if (mask->State == UIMaskState::None && mask->ItemGO && !mask->ItemGO->destroyed()) return mask.get();
    }
    eng::GameObject* go = UITemplate::Instantiate("ui/Prefab/WindowMask");
    if (!go) return nullptr;
    maskItemViewList.push_back(std::make_unique<MaskItemView>(go));
    return maskItemViewList.back().get();
}
