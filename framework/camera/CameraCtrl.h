#pragma once
#include "framework/core/SceneSingleton.h"

// Placeholder until its feature lands: the operations the start-up spine and the main
// screen call.
class CameraCtrl : public SceneSingleton<CameraCtrl> {
public:
    void Init() {}
    // Whether the camera is near the last unlocked floor (the main screen's new-floor hint).
    bool ClosestLast() const { return true; }
};
