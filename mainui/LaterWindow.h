#pragma once
#include <string>

#include "engine/core/Log.h"

// Windows of features that are not built yet: opening one only says so.
class LaterWindow {
public:
    static void Open(const std::string& name) { eng::Log::Info(name + " is not available yet"); }
};
