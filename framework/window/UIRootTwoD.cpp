/*
 * Keeps one interface root with four canvases and hands each window to the canvas of its type.
 * GetOrCreate adds the component when no instance is known; Awake claims the shared instance and
 * builds the canvases, which SortWindow then looks up through CanvasOf.
 */
#include "framework/window/UIRootTwoD.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

UIRootTwoD& UIRootTwoD::GetOrCreate() {
    if (UIRootTwoD* root = Instance()) return *root;
    return *eng::GameObject::Create("UIRootTwoD")->AddComponent<UIRootTwoD>();
}

void UIRootTwoD::Awake() {
    if (Instance() && Instance() != this) {
        eng::Log::Info(" UIRoot2D Already Awaked !!! ");
        // A second root removes itself before building canvases, so the first one stays the shared
        // instance.
        eng::GameObject::Destroy(gameObject());
        return;
    }
    instance_ = this;
    gameObject()->DontDestroyOnLoad();
    normalCanvas = MakeCanvas("NormalCanvas", 0);
    modalCanvas = MakeCanvas("ModalCanvas", 10);
    tipCanvas = MakeCanvas("TipCanvas", 20);
    systemCanvas = MakeCanvas("SystemCanvas", 30);
}

eng::GameObject* UIRootTwoD::MakeCanvas(const char* name, int order) {
    // A canvas already under the root is used as it is; order applies only to a new one.
    if (eng::GameObject* existing = gameObject()->Find(name)) return existing;
    auto* canvas = eng::GameObject::Create(name, gameObject());
    SetUpCanvas(*canvas, order);
    return canvas;
}

void UIRootTwoD::SetUpCanvas(eng::GameObject& object, int sortingOrder) {
    object.layer = eng::Prefab::LayerFromName("UI");
    object.AddComponent<eng::Canvas>()->sortingOrder = sortingOrder;
    object.AddComponent<eng::CanvasScaler>();
}

eng::GameObject* UIRootTwoD::CanvasOf(WindowType type) const {
    switch (type) {
        case WindowType::Modal: return modalCanvas;
        case WindowType::Tips: return tipCanvas;
        case WindowType::System: return systemCanvas;
        default: return normalCanvas;
    }
}

void UIRootTwoD::SortWindow(eng::Transform& window, WindowType type) {
    // While the canvases are not built yet this is null and the window keeps its parent.
    if (eng::GameObject* canvas = CanvasOf(type)) window.gameObject()->SetParent(canvas, false);
}
