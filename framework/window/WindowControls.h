#pragma once
#include <string>
#include <string_view>

#include "engine/scene/GameObject.h"

// Finds a window's controls by child path; a missing child or component is an error line
// naming the window and the path, and the control stays empty, so handlers skip it.
class WindowControls {
public:
    explicit WindowControls(eng::GameObject* root) : root_(root) {}

    template <typename T>
    T* Get(std::string_view path) const {
        eng::GameObject* child = Find(root_, path);
        T* control = child ? child->GetComponent<T>() : nullptr;
        if (child && !control) Missing(root_, path, " has no such control");
        return control;
    }
    eng::GameObject* Object(std::string_view path) const { return Find(root_, path); }

    static eng::GameObject* Find(eng::GameObject* root, std::string_view path);
    // Shows or hides the control's object; nothing for a missing control.
    static void Show(eng::Component* control, bool show);
    static void Show(eng::GameObject* object, bool show);
    static bool Shown(const eng::Component* control);

private:
    static void Missing(eng::GameObject* root, std::string_view path, const char* what);
    eng::GameObject* root_;
};
