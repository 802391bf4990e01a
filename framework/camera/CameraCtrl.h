#pragma once
#include "framework/core/SceneSingleton.h"

// Placeholder until its feature lands: the operations the start-up spine calls.
class CameraCtrl : public SceneSingleton<CameraCtrl> {
public:
    void Init() {}
};
