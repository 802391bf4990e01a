#pragma once
#include "platform/config/PlatformBridge.h"

// Reads the host activity and application objects through the platform bridge.
class SDKUtil {
public:
    static constexpr const char* PlayerClass = "org.example.engine.GamePlayer";

    // The current activity; the player class handle is released also when the read fails.
    static PlatformBridge::Handle GetCurrentActivity(PlatformBridge& bridge);
    static PlatformBridge::Handle GetApplicationContext(PlatformBridge& bridge);
    static PlatformBridge::Handle GetApplication(PlatformBridge& bridge);
};
