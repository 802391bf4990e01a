#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Culture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEvents.h"
#include "framework/localization/LangArg.h"

namespace eng {
class Button;
class EventTrigger;
class Image;
class Text;
}  // namespace eng

// Static helpers for scene objects and interface elements.
class Util {
public:
    // The component T of the descendant at a slash path below root; nullptr when either is missing.
    template <typename T>
    static T* GetChildControl(eng::GameObject* root, std::string_view path) {
        eng::GameObject* child = root ? root->Find(path) : nullptr;
        return child ? child->GetComponent<T>() : nullptr;
    }
    template <typename T>
    static T* AddMissingComponent(eng::GameObject* object) {
        return object ? object->GetOrAddComponent<T>() : nullptr;
    }
    template <typename T>
    static T* AddMissingComponent(eng::Component* component) {
        return component ? AddMissingComponent<T>(component->gameObject()) : nullptr;
    }

    // The label shows the key's text in the current language, with the values filled in,
    // and follows language changes.
    static void SetText(eng::Text* label, const std::string& key, const LangArgs& args = {});
    // Sprite "Atlas/{atlas}/{sprite}", loaded once per run (a miss too) and logged on every miss.
    static void SetSprite(eng::Image* image, const std::string& sprite, const std::string& atlas, bool setNative = false);
    static void SetActiveExpend(eng::GameObject* object, bool active);

    // Binds a button's click; with vibrate the binding also vibrates (when the switch allows).
    // A button keeps the first binding it was given: later calls add that one again.
    static void AddListener(eng::Button* button, std::function<void()> action, bool vibrate = false);
    // Removes the button's binding.
    static void RemoveListener(eng::Button* button, std::function<void()> action = {}, bool vibrate = false);
    // Adds to the trigger's first entry of the kind (appended when missing); returns the listener's id.
    static int AddListener(eng::EventTrigger* trigger, eng::PointerEventType type,
                           std::function<void(eng::PointerEventData&)> action);
    // Removes the listener from every entry of the kind.
    static void RemoveListener(eng::EventTrigger* trigger, eng::PointerEventType type, int id);

    // en-US parsing; on failure 0 and the error line "<text> Error:<reason>".
    static bool TryDoubleParse(const std::string& text, double& out);
    static bool TryFloatParse(const std::string& text, float& out);
    // The general en-US date form; on failure today's local date at 00:00.
    static bool TryDateTimeParse(const std::string& text, eng::culture::DateTime& out);
};
