/*
 * Fills interface components from the JSON of prefab nodes. RegisterUIComponents gives Prefab a
 * callback for each type name; the callback gets or adds the component, wraps the JSON in a Props
 * and runs the reader for that type. Readers mostly hand the component's own fields to Props by
 * reference, so a missing key leaves the field as it was. Values behind a setter are read into a
 * local first and then passed on, which makes the order of the reads matter in places.
 */
#include "engine/ui/UIComponents.h"

#include <array>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/render/SpriteStore.h"

namespace eng {

namespace {

using json = nlohmann::json;

// Reads the properties of one component of one node, logging values of the wrong kind.
class Props {
public:
    Props(GameObject& object, const json& props, const char* type) : object_(object), props_(props), type_(type) {}

    // The overload is picked by the type of the field passed in, so the field's declaration
    // decides which JSON shape is accepted. Whole numbers are accepted here too. The cast to void
    // gives both branches of the conditional the same type as Bad.
    void Get(const char* key, float& out) const {
        if (const json* v = Find(key)) v->is_number() ? void(out = v->get<float>()) : Bad(key);
    }
    // A number written with a fraction, such as 24.0, is not an integer to the JSON library and is
    // reported instead of rounded.
    void Get(const char* key, int& out) const {
        if (const json* v = Find(key)) v->is_number_integer() ? void(out = v->get<int>()) : Bad(key);
    }
    void Get(const char* key, bool& out) const {
        if (const json* v = Find(key)) v->is_boolean() ? void(out = v->get<bool>()) : Bad(key);
    }
    void Get(const char* key, std::string& out) const {
        if (const json* v = Find(key)) v->is_string() ? void(out = v->get<std::string>()) : Bad(key);
    }
    void Get(const char* key, glm::vec2& out) const {
        const json* v = Find(key);
        if (!v) return;
        if (v->is_array() && v->size() == 2 && (*v)[0].is_number() && (*v)[1].is_number()) {
            out = {(*v)[0].get<float>(), (*v)[1].get<float>()};
        } else {
            Bad(key);
        }
    }
    void Get(const char* key, Color& out) const {
        const json* v = Find(key);
        if (!v) return;
        // Parsing goes into a scratch colour, so a string that FromHtml rejects cannot leave out
        // half written.
        Color c;
        if (v->is_string() && Color::FromHtml(v->get<std::string>(), c)) {
            out = c;
        } else if (v->is_array() && (v->size() == 3 || v->size() == 4) && AllNumbers(*v)) {
            // Three numbers give an opaque colour: [1, 0, 0] becomes red with alpha 1.
            out = {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>(),
                   v->size() == 4 ? (*v)[3].get<float>() : 1.0f};
        } else {
            Bad(key);
        }
    }
    void Get(const char* key, std::array<float, 4>& out) const {
        const json* v = Find(key);
        if (!v) return;
        if (v->is_array() && v->size() == 4 && AllNumbers(*v)) {
            for (size_t i = 0; i < 4; ++i) out[i] = (*v)[i].get<float>();
        } else {
            Bad(key);
        }
    }
    void Get(const char* key, Rect& out) const {
        // Starts from the present rectangle, so writing the array back after a missing or bad
        // value changes nothing.
        std::array<float, 4> v{out.x, out.y, out.w, out.h};
        Get(key, v);
        out = {v[0], v[1], v[2], v[3]};
    }
    // The position of a name in the list becomes the enumerator's value, so names must follow the
    // order of E, counted from 0 without gaps. With {"Simple", "Sliced", "Filled"}, "Filled" is
    // found at index 2 and cast to E.
    template <typename E, size_t N>
    void Enum(const char* key, E& out, const std::array<const char*, N>& names) const {
        std::string name;
        Get(key, name);
        // The name is still empty when the key is missing or when Get has already reported a value
        // that is not a string; returning here avoids a second error line for the latter.
        if (name.empty()) return;
        for (size_t i = 0; i < N; ++i) {
            if (name == names[i]) {
                out = static_cast<E>(i);
                return;
            }
        }
        Bad(key);
    }
    bool Has(const char* key) const { return Find(key) != nullptr; }
    GameObject& object() const { return object_; }

private:
    static bool AllNumbers(const json& v) {
        for (const auto& e : v) {
            if (!e.is_number()) return false;
        }
        return true;
    }
    // The pointer leads into the JSON itself and holds only as long as that does. A null result
    // means the key is absent, which callers treat as nothing to do, not as an error.
    const json* Find(const char* key) const {
        auto it = props_.find(key);
        return it == props_.end() ? nullptr : &*it;
    }
    // Looks the key up again to print its value, so it may be called only for a key that is
    // present; with a missing one it would dereference null.
    void Bad(const char* key) const {
        Log::Error(std::string("Prefab: bad value for ") + type_ + "." + key + " on " + object_.Path() + ": " +
                   Find(key)->dump());
    }
    // These are references and a bare pointer, so a Props must not outlive the node's JSON or its
    // object. Register builds one as a temporary for a single read.
    GameObject& object_;
    const json& props_;
    const char* type_;
};

// Indexed by Enum, so the order has to match the values of Anchor: "MiddleCenter" at index 4
// becomes the enumerator with value 4.
constexpr std::array<const char*, 9> kAnchors = {"UpperLeft",  "UpperCenter",  "UpperRight", "MiddleLeft", "MiddleCenter",
                                                 "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};

void ReadGraphic(const Props& p, Graphic& g) {
    p.Get("color", g.color);
    p.Get("raycastTarget", g.raycastTarget);
}

void ReadSelectable(const Props& p, Selectable& s) {
    p.Get("interactable", s.interactable);
    p.Get("tintTransition", s.tintTransition);
    p.Get("normalColor", s.normalColor);
    p.Get("pressedColor", s.pressedColor);
    p.Get("disabledColor", s.disabledColor);
    p.Get("targetGraphic", s.targetGraphicPath);
}

// Shared by the linear and grid groups. The array is seeded with the present padding, so a missing
// or malformed value is written back unchanged.
void ReadPadding(const Props& p, LayoutGroup& g) {
    std::array<float, 4> v{g.padding.left, g.padding.right, g.padding.top, g.padding.bottom};
    p.Get("padding", v);  // [left, right, top, bottom]
    g.padding = {v[0], v[1], v[2], v[3]};
    p.Enum("childAlignment", g.childAlignment, kAnchors);
}

// A template because it is instantiated for both the horizontal and the vertical group, whose
// fields have the same names.
template <typename T>
void ReadLinear(const Props& p, T& g) {
    ReadPadding(p, g);
    p.Get("spacing", g.spacing);
    p.Get("childControlWidth", g.childControlWidth);
    p.Get("childControlHeight", g.childControlHeight);
    p.Get("childForceExpandWidth", g.childForceExpandWidth);
    p.Get("childForceExpandHeight", g.childForceExpandHeight);
}

// The callback keeps the type pointer for later error messages, so the name must live as long as
// the registration; the callers pass string literals. As the component is fetched or added, a node
// that names the same type twice configures one component twice, and the later values win.
template <typename T>
void Register(const char* type, void (*read)(const Props&, T&)) {
    Prefab::RegisterComponent(type, [type, read](GameObject& object, const json& props) {
        T* c = object.GetOrAddComponent<T>();
        read(Props(object, props, type), *c);
    });
}

void ReadImage(const Props& p, Image& img) {
    ReadGraphic(p, img);
    std::string sprite;
    p.Get("sprite", sprite);
    if (!sprite.empty()) {
        Runtime* rt = Runtime::TryCurrent();
        // Without a current Runtime or a SpriteStore in it the sprite is skipped and the remaining
        // properties are still read.
        if (auto* store = rt ? rt->Get<SpriteStore>() : nullptr) img.SetSprite(store->LoadOrPlaceholder(sprite));
    }
    p.Enum("imageType", img.type, std::array<const char*, 3>{"Simple", "Sliced", "Filled"});
    p.Enum("fillMethod", img.fillMethod, std::array<const char*, 3>{"Horizontal", "Vertical", "Radial360"});
    p.Get("fillOrigin", img.fillOrigin);
    p.Get("fillClockwise", img.fillClockwise);
    // The amount sits behind a setter, so the present value is read first and passed back when the
    // key is missing.
    float fill = img.fillAmount();
    p.Get("fillAmount", fill);
    img.SetFillAmount(fill);
    bool native = false;
    p.Get("nativeSize", native);
    // Comes last, when the sprite and the image type have been set.
    if (native) img.SetNativeSize();
}

void ReadText(const Props& p, Text& t) {
    ReadGraphic(p, t);
    std::string text;
    p.Get("text", text);
    // Unlike the fields below, the text does not start from the present value: without the key the
    // label is set to an empty string. SetText also raises the text version, which DrawnRect
    // compares.
    t.SetText(text);
    p.Get("fontSize", t.fontSize);
    p.Enum("alignment", t.alignment, kAnchors);
    p.Enum("horizontalOverflow", t.horizontalOverflow, std::array<const char*, 2>{"Wrap", "Overflow"});
    p.Enum("verticalOverflow", t.verticalOverflow, std::array<const char*, 2>{"Truncate", "Overflow"});
    p.Get("richText", t.richText);
    p.Get("lineSpacing", t.lineSpacing);
}

void ReadRect(const Props& p, RectTransform& rt) {
    p.Get("anchorMin", rt.anchorMin);
    p.Get("anchorMax", rt.anchorMax);
    p.Get("pivot", rt.pivot);
    p.Get("sizeDelta", rt.sizeDelta);
    // Applied through the setter after the anchors, pivot and size have been read. The test for
    // the key matters because pos starts at zero: without it, a node that gives no position would
    // be moved to (0, 0).
    if (p.Has("anchoredPosition")) {
        glm::vec2 pos(0.0f);
        p.Get("anchoredPosition", pos);
        rt.SetAnchoredPosition(pos);
    }
}

}  // namespace

// The plus sign before a lambda turns it into the plain function pointer that Register takes,
// which works only while the lambda captures nothing.
void RegisterUIComponents() {
    Register<RectTransform>("RectTransform", ReadRect);
    Register<Canvas>("Canvas", +[](const Props& p, Canvas& c) {
        p.Get("sortingOrder", c.sortingOrder);
        p.Get("overrideSorting", c.overrideSorting);
    });
    Register<CanvasScaler>("CanvasScaler", +[](const Props& p, CanvasScaler& s) {
        p.Get("referenceResolution", s.referenceResolution);
        p.Get("matchWidthOrHeight", s.matchWidthOrHeight);
    });
    Register<CanvasGroup>("CanvasGroup", +[](const Props& p, CanvasGroup& g) {
        p.Get("alpha", g.alpha);
        p.Get("interactable", g.interactable);
        p.Get("blocksRaycasts", g.blocksRaycasts);
    });
    Register<RectMask2D>("RectMask2D", +[](const Props&, RectMask2D&) {});
    // A second name for the same component, so a node of type "Mask" clips to a rectangle as well.
    // Neither name reads properties.
    Register<RectMask2D>("Mask", +[](const Props&, RectMask2D&) {});
    Register<Image>("Image", ReadImage);
    Register<RawImage>("RawImage", +[](const Props& p, RawImage& r) {
        ReadGraphic(p, r);
        p.Get("uvRect", r.uvRect);
    });
    Register<Text>("Text", ReadText);
    Register<Button>("Button", +[](const Props& p, Button& b) { ReadSelectable(p, b); });
    Register<Toggle>("Toggle", +[](const Props& p, Toggle& t) {
        ReadSelectable(p, t);
        p.Get("graphic", t.graphicPath);
        bool on = false;
        p.Get("isOn", on);
        // Follows the graphic path, because the setter looks the graphic up by that path to show
        // or hide it. Listeners are not called for a state that comes from the prefab, and a
        // missing "isOn" means off.
        t.SetIsOnWithoutNotify(on);
    });
    Register<Slider>("Slider", +[](const Props& p, Slider& s) {
        ReadSelectable(p, s);
        p.Enum("direction", s.direction,
               std::array<const char*, 4>{"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"});
        p.Get("minValue", s.minValue);
        p.Get("maxValue", s.maxValue);
        p.Get("wholeNumbers", s.wholeNumbers);
        p.Get("fillRect", s.fillRectPath);
        p.Get("handleRect", s.handleRectPath);
        // The value goes in after the range, the whole-number flag and the paths, so the setter
        // works with this slider's settings and not with the defaults. Listeners are not notified.
        float v = s.value();
        p.Get("value", v);
        s.SetValueWithoutNotify(v);
    });
    Register<ScrollRect>("ScrollRect", +[](const Props& p, ScrollRect& s) {
        p.Get("content", s.contentPath);
        p.Get("viewport", s.viewportPath);
        p.Get("horizontal", s.horizontal);
        p.Get("vertical", s.vertical);
        p.Enum("movementType", s.movementType, std::array<const char*, 3>{"Unrestricted", "Elastic", "Clamped"});
        p.Get("elasticity", s.elasticity);
        p.Get("inertia", s.inertia);
        p.Get("decelerationRate", s.decelerationRate);
    });
    Register<HorizontalLayoutGroup>("HorizontalLayoutGroup", ReadLinear<HorizontalLayoutGroup>);
    Register<VerticalLayoutGroup>("VerticalLayoutGroup", ReadLinear<VerticalLayoutGroup>);
    Register<GridLayoutGroup>("GridLayoutGroup", +[](const Props& p, GridLayoutGroup& g) {
        ReadPadding(p, g);
        p.Get("cellSize", g.cellSize);
        p.Get("spacing", g.spacing);
        p.Enum("constraint", g.constraint,
               std::array<const char*, 3>{"Flexible", "FixedColumnCount", "FixedRowCount"});
        p.Get("constraintCount", g.constraintCount);
    });
    Register<EventTrigger>("EventTrigger", +[](const Props&, EventTrigger&) {});
}

}  // namespace eng
