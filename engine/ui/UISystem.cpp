/*
 * Runs the interface each frame: lays canvases out into flat lists of drawable items, turns
 * pointer input into events, and draws. Install hooks layout and pointer handling in before
 * updates, and a full layout followed by drawing in at render time. There is one Layer per
 * separately drawn canvas, in sorting order; Draw walks the layers forwards and Raycast walks them
 * backwards, so the topmost graphic is hit first. ProcessPointer and EndPress carry a press across
 * frames through weak pointers, since its targets may be destroyed meanwhile.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIComponents.h"

namespace eng {

namespace {

// Screen pixels a press must travel before it becomes a drag.
constexpr float kDragThreshold = 10.0f;

// Canvas units have their origin at the screen centre with y up; pixels start at the top left with
// y down, hence the negative scale. On a 1920 by 1080 screen with scale 2, the canvas point (100,
// 50) lands on pixel (1160, 440).
glm::mat4 CanvasToPixels(const Canvas& canvas) {
    glm::vec2 screen = Canvas::ScreenSize();
    float s = canvas.scaleFactor();
    glm::mat4 m(1.0f);
    m[0][0] = s;
    m[1][1] = -s;
    m[3][0] = screen.x * 0.5f;
    m[3][1] = screen.y * 0.5f;
    return m;
}

PixelRect Bounds(const glm::mat4& toPixels, const Rect& r) {
    Rect b = r.Transformed(toPixels);
    return {b.x, b.y, b.w, b.h};
}

// Areas that do not meet give a size of zero, never a negative one: spans 0 to 10 and 20 to 30
// give x 20 with width 0.
PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool Inside(const PixelRect& r, glm::vec2 p) { return p.x >= r.x && p.x <= r.x + r.w && p.y >= r.y && p.y <= r.y + r.h; }

// Inverts the 2D part of the matrix by hand. With scale 2 and offset (960, 540), pixel (1160, 440)
// gives x 200, y -100 and det -4, hence (100, 50). An object scaled to nothing has a determinant
// near zero and no inverse, so there is no answer.
std::optional<glm::vec2> PixelsToLocal(const glm::mat4& toPixels, glm::vec2 px) {
    float a = toPixels[0][0], b = toPixels[1][0], c = toPixels[0][1], d = toPixels[1][1];
    float det = a * d - b * c;
    if (std::abs(det) < 1e-12f) return std::nullopt;
    float x = px.x - toPixels[3][0], y = px.y - toPixels[3][1];
    return glm::vec2((d * x - b * y) / det, (-c * x + a * y) / det);
}

}  // namespace

// A second call returns the installed system and ignores its arguments. Input is installed first
// because the frame hook captures it; the hooks hold bare pointers, so both objects must stay
// alive while the hooks can run.
UISystem* UISystem::Install(Runtime& runtime, std::shared_ptr<Renderer> renderer, const std::string& dataDir) {
    if (UISystem* existing = runtime.Get<UISystem>()) {
        Log::Warning("UISystem is installed already");
        return existing;
    }
    Input* input = Input::Install(runtime);
    runtime.Set<Renderer>(renderer);
    RegisterUIComponents();
    auto shared = std::make_shared<UISystem>(renderer, dataDir);
    UISystem* ui = runtime.Set(shared);
    ui->clock_ = &runtime.clock();
    // The store is a member of the UISystem, so this pointer shares ownership of the whole system
    // while pointing at the store; holding the store keeps its owner alive.
    runtime.Set<SpriteStore>(std::shared_ptr<SpriteStore>(shared, &shared->sprites()));
    runtime.AddFrameHook(Runtime::Phase::BeforeUpdate, [ui, input] {
        if (ui->PointerInUse(*input)) {
            ui->Layout();  // hits see the interface as it stands
        } else if (ui->LayoutStale(*input)) {
            ui->LayoutChanges();
        } else {
            // With no pointer activity and an unchanged layout version, the recorded items stay
            // and just the groups arrange their children again.
            ui->Rearrange();
        }
        ui->ProcessPointer(*input);
    });
    runtime.AddFrameHook(Runtime::Phase::Render, [ui] {
        // Updates may have changed the scene since the earlier pass, so everything is laid out
        // again before drawing.
        ui->Layout();
        ui->Draw();
    });
    return ui;
}

// The parameter has been moved from when sprites_ is built, so the member is dereferenced instead;
// renderer_ must therefore stay declared before sprites_.
UISystem::UISystem(std::shared_ptr<Renderer> renderer, const std::string& dataDir)
    : renderer_(std::move(renderer)), sprites_(*renderer_, dataDir) {}

// Records the frame in which the size was read, or -1 while Install has not yet set the clock.
void UISystem::ReadScreenSize() const {
    size_ = glm::vec2(renderer_->OutputSize());
    sizeFrame_ = clock_ ? clock_->frameCount() : -1;
}

// Goes parent first, child by child, and leaves out inactive subtrees. Canvases that do not draw
// separately are gathered too; SortCanvases filters them on each pass, so that property may change
// without a new collection.
void UISystem::CollectCanvases(GameObject& object) {
    if (!object.activeSelf() || object.destroyed()) return;
    if (auto* canvas = object.GetComponent<Canvas>(); canvas && canvas->enabled()) collected_.push_back(canvas);
    for (int i = 0; i < object.childCount(); ++i) CollectCanvases(*object.GetChild(i));
}

UISystem::Walk UISystem::StartOf(Canvas& canvas) const {
    Walk walk{ToPixels(*canvas.gameObject()), RectTransform::RectOf(canvas.gameObject()), 1.0f, true, std::nullopt};
    for (GameObject* o = canvas.gameObject(); o; o = o->parent()) {
        auto* group = o->GetComponent<CanvasGroup>();
        if (group && group->enabled()) {
            walk.alpha *= group->alpha;
            walk.blocks = walk.blocks && group->blocksRaycasts;
        }
    }
    return walk;
}

bool UISystem::PointerInUse(const Input& input) const {
    return input.GetPointerDown() || input.GetPointer() || input.GetPointerUp() || pressing_;
}

bool UISystem::LayoutStale(const Input& input) const {
    return PointerInUse(input) || laidOutVersion_ != Runtime::Current().scene().layoutVersion();
}

void UISystem::Rearrange() {
    for (const Layer& layer : layers_) Rearrange(layer);
}

void UISystem::Rearrange(const Layer& layer) {
    // Nothing but the groups' own arranging runs between them.
    RectPass pass(Runtime::Current().scene());
    for (const Arranged& a : layer.groups) {
        // The weak pointer is tested first because group is a bare pointer that dangles once the
        // component is gone.
        if (a.alive.expired() || a.group->destroyed() || !a.group->isActiveAndEnabled()) continue;
        a.group->Arrange(&pass);
    }
}

void UISystem::SortCanvases(std::vector<Canvas*>& out) const {
    out.clear();
    for (Canvas* canvas : collected_) {
        if (canvas->drawsSeparately()) out.push_back(canvas);
    }
    // A stable sort keeps canvases of equal sortingOrder in hierarchy order, so the later one is
    // drawn on top.
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
}

void UISystem::Layout() {
    Scene& scene = Runtime::Current().scene();
    if (collectedVersion_ != scene.canvasVersion()) {
        collected_.clear();
        for (const auto& root : scene.roots()) CollectCanvases(*root);
        collectedVersion_ = scene.canvasVersion();
    }
    SortCanvases(canvases_);
    layers_.resize(canvases_.size());
    for (size_t i = 0; i < canvases_.size(); ++i) LayOut(layers_[i], *canvases_[i]);
    scene.TakeLayoutChanges(changes_);  // all laid out
    // Read after the groups have arranged their children, so version changes made during this pass
    // count as handled.
    laidOutVersion_ = scene.layoutVersion();
}

// Lays out just the canvases touched since the last pass and falls back to Layout whenever that
// cannot be worked out. With three canvases and a change in the second, the second is rebuilt
// while the first and third merely have their groups rearranged.
void UISystem::LayoutChanges() {
    Scene& scene = Runtime::Current().scene();
    const bool known = scene.TakeLayoutChanges(changes_);
    if (!known || collectedVersion_ != scene.canvasVersion()) return Layout();
    SortCanvases(sorted_);
    // layers_ and changed_ share their indices with canvases_. If a canvas came, went or changed
    // its order, an index would point at another canvas's layer.
    if (sorted_ != canvases_) return Layout();
    changed_.assign(layers_.size(), false);
    for (const auto& where : changes_) {
        if (!MarkChanged(where)) return Layout();
    }
    for (size_t i = 0; i < layers_.size(); ++i) {
        if (changed_[i]) {
            LayOut(layers_[i], *canvases_[i]);
        } else {
            Rearrange(layers_[i]);
        }
    }
    laidOutVersion_ = scene.layoutVersion();
}

// Returns false when the object is gone, since its place in the tree can no longer be found and
// the caller has to lay out everything.
bool UISystem::MarkChanged(const std::weak_ptr<GameObject>& where) {
    auto object = where.lock();
    if (!object || object->destroyed()) return false;
    // The nearest canvas drawn on its own lays the object out.
    for (GameObject* o = object.get(); o; o = o->parent()) {
        auto* canvas = o->GetComponent<Canvas>();
        if (!canvas || !canvas->enabled() || !canvas->drawsSeparately()) continue;
        for (size_t i = 0; i < canvases_.size(); ++i) {
            if (canvases_[i] == canvas) changed_[i] = true;
        }
        break;
    }
    // A canvas below starts from the groups and places above it.
    for (size_t i = 0; i < canvases_.size(); ++i) {
        // A change to a panel that holds a separately drawn canvas marks both that inner canvas
        // and the one the panel belongs to.
        for (GameObject* o = canvases_[i]->gameObject()->parent(); o && !changed_[i]; o = o->parent()) {
            if (o == object.get()) changed_[i] = true;
        }
    }
    return true;
}

void UISystem::LayOut(Layer& layer, Canvas& canvas) {
    layer.items.clear();
    layer.groups.clear();
    Visit(layer, *canvas.gameObject(), StartOf(canvas), true);
}

// Records an object's graphics before those of its children, so children are drawn over their
// parents. The Walk is copied at each level, so what a branch changes in it does not reach its
// siblings. For a canvas root StartOf has already supplied the rectangle, matrix and group values;
// applying them again would count the group's alpha twice.
void UISystem::Visit(Layer& layer, GameObject& object, const Walk& parent, bool isCanvasRoot) {
    if (!object.activeSelf() || object.destroyed()) return;
    Walk walk = parent;
    if (!isCanvasRoot) {
        if (auto* canvas = object.GetComponent<Canvas>(); canvas && canvas->enabled() && canvas->drawsSeparately()) {
            return;  // drawn in its own turn
        }
        if (auto* rt = object.GetComponent<RectTransform>()) {
            walk.rect = rt->Place(parent.rect);
        } else {
            glm::vec3 p = object.transform().localPosition();
            // Without a RectTransform the parent's rectangle is passed on in the object's own
            // coordinates: a parent rectangle at (-50, -50) and a local position of (10, 5) give
            // (-60, -55), the same place on screen.
            walk.rect = {parent.rect.x - p.x, parent.rect.y - p.y, parent.rect.w, parent.rect.h};
        }
        walk.toPixels = parent.toPixels * object.transform().LocalMatrix();
        if (auto* group = object.GetComponent<CanvasGroup>(); group && group->enabled()) {
            walk.alpha *= group->alpha;
            walk.blocks = walk.blocks && group->blocksRaycasts;
        }
    }
    // Set before the graphics are recorded, so a mask clips its own object's graphics as well as
    // its children. Nested masks can only shrink the area.
    if (auto* mask = object.GetComponent<RectMask2D>(); mask && mask->enabled()) {
        PixelRect area = Bounds(walk.toPixels, mask->Kept(walk.rect));
        walk.clip = walk.clip ? Intersect(*walk.clip, area) : area;
    }
    // The length of the transformed x unit vector, so a rotated object at scale 2 still gets 2.
    float ppu = glm::length(glm::vec2(walk.toPixels[0][0], walk.toPixels[0][1]));
    for (const auto& c : object.components()) {
        if (c->destroyed() || !c->enabled() || !c->drawnByInterface()) continue;
        // The cast is unchecked and relies on drawnByInterface being true for nothing but a
        // Graphic. The same holds for arrangesChildren and LayoutGroup below.
        layer.items.push_back({static_cast<Graphic*>(c.get()), c,
                               {walk.toPixels, walk.rect, walk.alpha, walk.clip, ppu}, walk.blocks});
    }
    for (const auto& c : object.components()) {
        if (c->destroyed() || !c->enabled() || !c->arrangesChildren()) continue;
        auto* group = static_cast<LayoutGroup*>(c.get());
        // Has to come before the children are visited, so that they are recorded where the group
        // has put them.
        group->Arrange();
        layer.groups.push_back({group, c});
    }
    for (int i = 0; i < object.childCount(); ++i) Visit(layer, *object.GetChild(i), walk, false);
}

int UISystem::drawnGraphicCount() const {
    size_t count = 0;
    for (const Layer& layer : layers_) count += layer.items.size();
    return static_cast<int>(count);
}

// Lists graphics with a visible area in drawing order. The layers may be older than the scene,
// hence the test for dead items before anything is dereferenced.
std::vector<UISystem::Shown> UISystem::ShownGraphics() const {
    std::vector<Shown> shown;
    glm::vec2 size = screenSize();
    const PixelRect screen{0, 0, size.x, size.y};
    for (const Layer& layer : layers_) {
        for (const Item& item : layer.items) {
            if (item.alive.expired() || item.graphic->destroyed() || item.state.alpha <= 0) continue;
            auto local = item.graphic->DrawnRect(item.state);
            if (!local) continue;
            PixelRect r = Intersect(Bounds(item.state.toPixels, *local), item.state.clip.value_or(screen));
            // A mask may reach past the screen edge, so the result is cut to the screen even when
            // a clip was given.
            r = Intersect(r, screen);
            if (r.w > 0 && r.h > 0) shown.push_back({item.graphic, r});
        }
    }
    return shown;
}

// Items are used without testing that they are still alive, so Layout has to run directly before,
// as the render hook does. The local clip mirrors what the renderer was last told, which saves a
// call while neighbouring items share a clip; it is lifted at the end because the next frame
// starts from no clip again.
void UISystem::Draw() {
    renderer_->BeginFrame(clearColor);
    std::optional<PixelRect> clip;
    for (const Layer& layer : layers_) {
        for (const Item& item : layer.items) {
            if (item.state.clip != clip) {
                clip = item.state.clip;
                renderer_->SetClip(clip);
            }
            if (item.state.alpha <= 0) continue;
            Scene::Guard("UI draw", [&] { item.graphic->Draw(*renderer_, item.state); });
        }
    }
    if (clip) renderer_->SetClip(std::nullopt);
    renderer_->Present();
}

// Takes a position with y up and flips it to pixel rows: on a screen 1080 high, y 1000 becomes 80.
// Alpha is not tested, so a fully transparent graphic still takes hits if raycastTarget is set and
// its groups block raycasts.
GameObject* UISystem::Raycast(glm::vec2 screen) const {
    glm::vec2 px(screen.x, screenSize().y - screen.y);
    for (auto layer = layers_.rbegin(); layer != layers_.rend(); ++layer) {
        for (auto it = layer->items.rbegin(); it != layer->items.rend(); ++it) {
            if (!it->blocks || it->alive.expired() || it->graphic->destroyed() || !it->graphic->raycastTarget) continue;
            if (it->state.clip && !Inside(*it->state.clip, px)) continue;
            auto local = PixelsToLocal(it->state.toPixels, px);
            if (local && it->state.rect.Contains(*local)) return it->graphic->gameObject();
        }
    }
    return nullptr;
}

// Walks from the hit object up through its parents, so a press on a label inside a button reaches
// the button.
GameObject* UISystem::FindHandler(GameObject* start, PointerEventType type) {
    for (GameObject* o = start; o; o = o->parent()) {
        for (const auto& c : o->components()) {
            auto* handler = dynamic_cast<PointerHandler*>(c.get());
            if (handler && c->isActiveAndEnabled() && handler->HandlesPointer(type)) return o;
        }
    }
    return nullptr;
}

void UISystem::Send(GameObject* target, PointerEventType type, PointerEventData& data) {
    if (!target || target->destroyed()) return;
    // Iterates over a copy, since a handler may add or remove components on the target. Whether a
    // component is active is asked just before its turn, so one handler can switch off a later
    // one.
    auto components = target->components();
    for (const auto& c : components) {
        auto* handler = dynamic_cast<PointerHandler*>(c.get());
        if (handler && c->isActiveAndEnabled() && handler->HandlesPointer(type)) {
            Scene::Guard("pointer handler", [&] { handler->OnPointerEvent(type, data); });
        }
    }
}

namespace {

std::weak_ptr<GameObject> Weak(GameObject* o) { return o ? o->weak_from_this() : std::weak_ptr<GameObject>(); }

// A destroyed object may still be held by someone else, so a successful lock alone does not make
// it usable.
GameObject* Live(const std::weak_ptr<GameObject>& w) {
    auto p = w.lock();
    return p && !p->destroyed() ? p.get() : nullptr;
}

}  // namespace

void UISystem::ProcessPointer(const Input& input) {
    glm::vec2 screen = input.pointerPosition();
    pointer_.delta = input.pointerDelta();
    pointer_.position = screen;
    if (input.GetPointerDown()) {
        GameObject* hit = Raycast(screen);
        // Fresh data drops what the last press left behind, such as its dragging flag.
        pointer_ = PointerEventData{};
        pointer_.position = pointer_.pressPosition = screen;
        pointer_.hovered = hit;
        // The three targets are looked up separately because different ancestors may handle each
        // event: with a button inside a scrolling list, the click can go to the button and the
        // drag to the list.
        GameObject* down = FindHandler(hit, PointerEventType::PointerDown);
        pressTarget_ = Weak(down);
        clickTarget_ = Weak(FindHandler(hit, PointerEventType::PointerClick));
        dragTarget_ = Weak(FindHandler(hit, PointerEventType::Drag));
        pointer_.pressed = down;
        pressing_ = true;
        clickEligible_ = true;
        Send(down, PointerEventType::PointerDown, pointer_);
    }
    if (!pressing_) return;
    // The release frame is included, so a pointer that jumps far just as it is let go still starts
    // a drag.
    if (input.GetPointer() || input.GetPointerUp()) {
        GameObject* drag = Live(dragTarget_);
        // From a press at (100, 100), the point (106, 108) is exactly 10 pixels away and starts
        // the drag. That rules out a click; without a drag target, however, moving this far leaves
        // the click possible.
        if (drag && !pointer_.dragging && glm::length(screen - pointer_.pressPosition) >= kDragThreshold) {
            pointer_.dragging = true;
            clickEligible_ = false;
            Send(drag, PointerEventType::BeginDrag, pointer_);
        }
        if (drag && pointer_.dragging && pointer_.delta != glm::vec2(0.0f)) Send(drag, PointerEventType::Drag, pointer_);
    }
    // Tested apart from the press above, so a press and release within one frame run the whole
    // sequence.
    if (input.GetPointerUp()) EndPress(pointer_, screen);
}

// Sends PointerUp, then perhaps PointerClick, then EndDrag if a drag had begun. Targets are locked
// just before each event, so an object destroyed by an earlier handler gets nothing more.
void UISystem::EndPress(PointerEventData& data, glm::vec2 screen) {
    pressing_ = false;
    GameObject* hit = Raycast(screen);
    data.hovered = hit;
    Send(Live(pressTarget_), PointerEventType::PointerUp, data);
    GameObject* click = Live(clickTarget_);
    // The release must lead to the same click handler as the press. Sliding from a button's icon
    // to its label still clicks; letting go over another button does not.
    if (clickEligible_ && click && FindHandler(hit, PointerEventType::PointerClick) == click) {
        Send(click, PointerEventType::PointerClick, data);
    }
    if (data.dragging) Send(Live(dragTarget_), PointerEventType::EndDrag, data);
    pressTarget_.reset();
    clickTarget_.reset();
    dragTarget_.reset();
}

// Plays a press and release at the node's centre without a raycast, so graphics covering the node
// and masks make no difference. It works on its own event data and leaves a real press in progress
// untouched.
void UISystem::Click(GameObject& node) {
    PointerEventData data;
    Rect r = RectTransform::RectOf(&node);
    glm::vec2 px(ToPixels(node) * glm::vec4(r.center(), 0, 1));
    data.position = data.pressPosition = {px.x, screenSize().y - px.y};
    data.hovered = &node;
    GameObject* down = FindHandler(&node, PointerEventType::PointerDown);
    data.pressed = down;
    Send(down, PointerEventType::PointerDown, data);
    Send(down, PointerEventType::PointerUp, data);
    Send(FindHandler(&node, PointerEventType::PointerClick), PointerEventType::PointerClick, data);
}

// Keeps overwriting the result on the way up, so the outermost canvas is returned, not the nearest
// one.
Canvas* UISystem::CanvasOf(GameObject& object) {
    Canvas* found = nullptr;
    for (GameObject* o = &object; o; o = o->parent()) {
        if (auto* c = o->GetComponent<Canvas>()) found = c;
    }
    return found;
}

// Expresses the object relative to its outermost canvas and then applies that canvas's scale and
// centring, so the canvas's own world transform cancels out. An object under no canvas gets the
// identity matrix.
glm::mat4 UISystem::ToPixels(GameObject& object) {
    Canvas* canvas = CanvasOf(object);
    if (!canvas) return glm::mat4(1.0f);
    GameObject* root = canvas->gameObject();
    if (&object == root) return CanvasToPixels(*canvas);
    return CanvasToPixels(*canvas) * root->transform().WorldToLocal() * object.transform().LocalToWorld();
}

// Gives nothing for an object under no canvas or one scaled to zero size. The position has y up,
// as in Raycast.
std::optional<glm::vec2> UISystem::ScreenToLocal(GameObject& object, glm::vec2 screen) {
    if (!CanvasOf(object)) return std::nullopt;
    glm::vec2 px(screen.x, Canvas::ScreenSize().y - screen.y);
    return PixelsToLocal(ToPixels(object), px);
}

}  // namespace eng
