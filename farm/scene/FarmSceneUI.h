#pragma once
#include <string>

namespace eng {
class Camera;
class GameObject;
}  // namespace eng

// The farm's world-space panels: a copy of the interface template "ui/Prefab/<name>" on the
// scene overlay, kept where the farm camera sees its anchor object.
class FarmSceneUI {
public:
    // The copy's root; nullptr (logged) when the template cannot be built.
    static eng::GameObject* Attach(eng::GameObject* anchor, const std::string& templateName,
                                   const std::string& panelName, eng::Camera* camera);
};
