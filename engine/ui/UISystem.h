#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Clock.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteStore.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace eng {

class Canvas;
class GameObject;
class Input;
class LayoutGroup;
class Runtime;

// The interface of a run: it lays out every canvas for each drawn frame and, before the
// frame's events, when the layout is stale (only the canvases where it changed, unless the
// pointer is in use); it sends the pointer's events to what lies under it (the topmost
// graphic in drawing order that is a raycast target, not under a canvas group that lets
// rays through, and inside its clip), and draws.
class UISystem {
public:
    // Sets the Input, UISystem, Renderer and SpriteStore services and the frame hooks:
    // events after the input in BeforeUpdate, layout and drawing in Render.
    static UISystem* Install(Runtime& runtime, std::shared_ptr<Renderer> renderer, const std::string& dataDir);

    UISystem(std::shared_ptr<Renderer> renderer, const std::string& dataDir);

    Renderer& renderer() const { return *renderer_; }
    SpriteStore& sprites() { return sprites_; }
    // The renderer's output size, read once a frame. Inline: labels ask for it every frame.
    glm::vec2 screenSize() const {
        if (!clock_ || clock_->frameCount() != sizeFrame_) ReadScreenSize();
        return size_;
    }
    Color clearColor = Color::Black();

    // Lays out every canvas drawn on its own.
    void Layout();
    // Whether the frame's events need a fresh layout: the pointer is active, or the
    // interface's parts came, went or moved since the last.
    bool LayoutStale(const Input& input) const;
    // A press, hold or release this frame, or a press in progress.
    bool PointerInUse(const Input& input) const;
    // Lays out again only the canvases where the scene noted a layout change, and runs the
    // kept layout groups of the others; the whole layout when that is not known to be the
    // same (the canvases or their order changed, an object noted was destroyed).
    void LayoutChanges();
    // Runs the layout groups of the last layout again, in its order: what they place may
    // have changed size or content without the interface changing shape.
    void Rearrange();
    void Draw();
    void ProcessPointer(const Input& input);

    // The topmost object hit at a screen point (origin bottom-left), nullptr when none.
    GameObject* Raycast(glm::vec2 screen) const;
    bool IsPointerOverUI(glm::vec2 screen) const { return Raycast(screen) != nullptr; }
    // A completed tap sent straight to the node's handlers: down, up and click.
    void Click(GameObject& node);

    // The canvases drawn on their own, back to front, as of the last layout.
    const std::vector<Canvas*>& canvases() const { return canvases_; }
    // A graphic of the last layout that shows on the screen, with the output pixels (origin
    // top-left) it covers, cut by its clip and the screen's edges.
    struct Shown {
        Graphic* graphic;
        PixelRect rect;
    };
    // Back to front.
    std::vector<Shown> ShownGraphics() const;
    int drawnGraphicCount() const;

    // Local units of an object to output pixels (origin top-left, y down), through its canvas.
    static glm::mat4 ToPixels(GameObject& object);
    // A screen point (origin bottom-left) in an object's local space; nullopt when it has no canvas.
    static std::optional<glm::vec2> ScreenToLocal(GameObject& object, glm::vec2 screen);
    static Canvas* CanvasOf(GameObject& object);
    // The nearest object, from start up, with a handler for the event; nullptr when none.
    static GameObject* FindHandler(GameObject* start, PointerEventType type);
    static void Send(GameObject* target, PointerEventType type, PointerEventData& data);

private:
    struct Item {
        Graphic* graphic;
        std::weak_ptr<Component> alive;  // items outlive the frame that laid them out
        UIDrawState state;
        bool blocks;
    };
    struct Walk {
        glm::mat4 toPixels;
        Rect rect;
        float alpha;
        bool blocks;
        std::optional<PixelRect> clip;
    };
    struct Arranged {
        LayoutGroup* group;
        std::weak_ptr<Component> alive;
    };
    // What one canvas drawn on its own holds, in drawing order, as of its last layout.
    struct Layer {
        std::vector<Item> items;
        std::vector<Arranged> groups;
    };
    void LayOut(Layer& layer, Canvas& canvas);
    void Visit(Layer& layer, GameObject& object, const Walk& parent, bool isCanvasRoot);
    static void Rearrange(const Layer& layer);
    void CollectCanvases(GameObject& object);
    // The collected canvases drawn on their own, in drawing order.
    void SortCanvases(std::vector<Canvas*>& out) const;
    // Marks the layers a change at the object may alter: the one laying it out and those of
    // canvases below it. False when that cannot be told (the object is gone).
    bool MarkChanged(const std::weak_ptr<GameObject>& where);
    Walk StartOf(Canvas& canvas) const;
    void EndPress(PointerEventData& data, glm::vec2 screen);
    void ReadScreenSize() const;

    std::shared_ptr<Renderer> renderer_;
    SpriteStore sprites_;
    const Clock* clock_ = nullptr;  // the run's, when installed
    mutable glm::vec2 size_{0.0f};
    mutable int64_t sizeFrame_ = -1;
    std::vector<Canvas*> canvases_;
    std::vector<Layer> layers_;  // one per canvas, in the same order
    // Every live canvas in hierarchy order, as of the scene's canvas version it was read at.
    std::vector<Canvas*> collected_;
    uint64_t collectedVersion_ = ~uint64_t{0};
    uint64_t laidOutVersion_ = ~uint64_t{0};
    // Scratch of LayoutChanges.
    std::vector<std::weak_ptr<GameObject>> changes_;
    std::vector<Canvas*> sorted_;
    std::vector<bool> changed_;

    // The pointer's press in progress.
    std::weak_ptr<GameObject> pressTarget_, clickTarget_, dragTarget_;
    PointerEventData pointer_;
    bool pressing_ = false;
    bool clickEligible_ = false;
};

}  // namespace eng
