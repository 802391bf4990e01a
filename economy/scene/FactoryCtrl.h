#pragma once
#include "framework/core/SceneSingleton.h"

class FactoryView;

// Placeholder until its feature lands: the operations the start-up spine and the main
// screen call.
class FactoryCtrl : public SceneSingleton<FactoryCtrl> {
public:
    void Init() {}
    void ResetAll() {}
    // Moves to the next (true) or previous (false) factory.
    void NextFactor(bool /*next*/) {}
    // Shows the portal scene toward the next (true) or previous (false) world.
    void ShowPortal(bool /*next*/) {}
    FactoryView* GetView(int /*factoryID*/) { return nullptr; }

    static inline bool inPortal = false;
};
