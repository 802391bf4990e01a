#pragma once
#include "engine/scene/Component.h"
#include "framework/window/WindowInfo.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

// The interface root of the first scene: the four canvases windows are placed on, drawn
// Normal, Modal, Tips, System from back to front. Kept across scene loads.
class UIRootTwoD : public eng::Component {
public:
    // Makes an object an interface canvas: layer "UI", a Canvas of that sort order, the reference scaler.
    static void SetUpCanvas(eng::GameObject& object, int sortingOrder);
    static UIRootTwoD* Instance() { return instance_.get(); }
    // The root of the scene, made when the scene has none.
    static UIRootTwoD& GetOrCreate();

    // Puts a window on the canvas of its type, keeping its local placement.
    void SortWindow(eng::Transform& window, WindowType type);
    eng::GameObject* CanvasOf(WindowType type) const;

    eng::GameObject* normalCanvas = nullptr;
    eng::GameObject* modalCanvas = nullptr;
    eng::GameObject* tipCanvas = nullptr;
    eng::GameObject* systemCanvas = nullptr;

protected:
    void Awake() override;

private:
    eng::GameObject* MakeCanvas(const char* name, int order);
    static inline eng::Ref<UIRootTwoD> instance_;
};
