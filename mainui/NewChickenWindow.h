#pragma once
#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "framework/refdata/AnimalType.h"

// The new-animal reveal is not built yet: a named-model reveal only says so, then goes on.
class NewChickenWindow {
public:
    using Action = std::function<void()>;
    static void ShowWindow(AnimalType /*type*/, const std::string& modelName, Action action) {
        eng::Log::Info("NewChickenWindow is not available yet (" + modelName + ")");
        if (action) action();
    }
};
