/*
 * Holds the settings that WindowMgr reads to place, animate, mask and group a window; a template
 * can override the defaults.
 */
#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

// The numbers are positions in the name tables that template reading uses, so keep both in the
// same order.
enum class WindowType { Normal = 0, Modal = 1, Tips = 2, System = 3 };
enum class OpenAnimType { None = 0, Position = 1, Scale = 2, Alpha = 3, ScaleAndAlpha = 4, Custom = 5 };

// A window template's settings, on the template's root.
class WindowInfo : public eng::Component {
public:
    WindowType windowType = WindowType::Normal;
    OpenAnimType openAnimType = OpenAnimType::None;
    OpenAnimType closeAnimType = OpenAnimType::None;
    float animTime = 0.3f;
    bool closeOnEmpty = false;
    bool mask = false;
    bool showAd = true;
    eng::Vec3 defaultPos{0.0f};
    eng::Vec3 openPos{0.0f};
    int group = 0;
};
