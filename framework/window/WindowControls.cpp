/*
 * Looks up window children by path and switches their visibility, accepting null so that a control
 * that was not found can be passed on without a test.
 */
#include "framework/window/WindowControls.h"

#include "engine/core/Log.h"

eng::GameObject* WindowControls::Find(eng::GameObject* root, std::string_view path) {
    eng::GameObject* child = root ? root->Find(path) : nullptr;
    if (!child) Missing(root, path, " is missing");
    return child;
}

void WindowControls::Missing(eng::GameObject* root, std::string_view path, const char* what) {
    eng::Log::Error((root ? root->name() : std::string("(no window)")) + ": child " + std::string(path) + what);
}

void WindowControls::Show(eng::Component* control, bool show) {
    if (control) Show(control->gameObject(), show);
}

void WindowControls::Show(eng::GameObject* object, bool show) {
    // SetActive is skipped when the object's own flag already has the wanted value; a hidden
    // parent does not count.
    if (object && object->activeSelf() != show) object->SetActive(show);
}

bool WindowControls::Shown(const eng::Component* control) { return control && control->gameObject()->activeSelf(); }
