/*
 * Reaches the host's objects step by step: the player class, its static activity field, then a
 * method called on that activity. ClassRef ties the class handle to a scope, so a BridgeError
 * thrown by the field read still releases it.
 */
#include "platform/config/SDKUtil.h"

namespace {

// Releases a class handle when it goes out of scope.
class ClassRef {
public:
    ClassRef(PlatformBridge& bridge, const std::string& name) : bridge_(bridge), cls_(bridge.FindClass(name)) {}
    ~ClassRef() {
        if (cls_) bridge_.ReleaseClass(cls_);
    }
    // A copy would release the same handle a second time.
    ClassRef(const ClassRef&) = delete;
    ClassRef& operator=(const ClassRef&) = delete;
    PlatformBridge::Handle get() const { return cls_; }

private:
    PlatformBridge& bridge_;
    PlatformBridge::Handle cls_;
};

}  // namespace

PlatformBridge::Handle SDKUtil::GetCurrentActivity(PlatformBridge& bridge) {
    ClassRef player(bridge, PlayerClass);
    return bridge.GetStaticObject(player.get(), "currentActivity");
}

PlatformBridge::Handle SDKUtil::GetApplicationContext(PlatformBridge& bridge) {
    return bridge.CallObject(GetCurrentActivity(bridge), "getApplicationContext");
}

PlatformBridge::Handle SDKUtil::GetApplication(PlatformBridge& bridge) {
    return bridge.CallObject(GetCurrentActivity(bridge), "getApplication");
}
