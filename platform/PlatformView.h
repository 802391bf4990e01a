#pragma once
#include <string>

namespace eng {
class GameObject;
}

// What the window layer draws for the platform front's overlay objects. The front creates the
// objects (dialogs, toast, log viewer, boxes) and their models; a view, when one is set as a
// runtime service, gives them their looks. Without one the front runs headless.
class PlatformView {
public:
    virtual ~PlatformView() = default;
    // template: "FirstStartTip", "UserAgreement", "ADTip", "Log", "PortraitBox", "LandscapeBox".
    virtual void Build(const std::string& templateName, eng::GameObject& object) = 0;
    // The user agreement's text after its placeholders are filled.
    virtual void SetText(eng::GameObject& object, const std::string& text) = 0;
};
