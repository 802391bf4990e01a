/*
 * Checks that SDKUtil reaches the application objects through a PlatformBridge and gives back the
 * class handle it looked up, even when the read throws. The fake returns fixed handles, 7 for the
 * class, 11 for the static object and 12 for a call result, and logs releases and calls.
 */
#include <gtest/gtest.h>

#include "platform/config/SDKUtil.h"

namespace {

class FakeBridge : public PlatformBridge {
public:
    Handle FindClass(const std::string&) override { return 7; }
    void ReleaseClass(Handle cls) override { released.push_back(cls); }
    Handle GetStaticObject(Handle, const std::string& field) override {
        if (failRead) throw BridgeError("no " + field);
        return 11;
    }
    Handle CallObject(Handle object, const std::string& method) override {
        calls.push_back(std::to_string(object) + "." + method);
        return 12;
    }
    bool failRead = false;
    std::vector<Handle> released;
    std::vector<std::string> calls;
};

TEST(SDKUtilTest, ReleasesThePlayerClassAlsoWhenTheReadFails) {
    FakeBridge bridge;
    EXPECT_EQ(SDKUtil::GetApplication(bridge), 12);
    EXPECT_EQ(bridge.calls, std::vector<std::string>{"11.getApplication"});
    EXPECT_EQ(bridge.released, std::vector<PlatformBridge::Handle>{7});
    bridge.failRead = true;
    EXPECT_THROW(SDKUtil::GetApplicationContext(bridge), BridgeError);
    // The failed read adds a second release but no call, since it throws before there is an object
    // to call.
    EXPECT_EQ(bridge.released.size(), 2u);
    EXPECT_EQ(bridge.calls.size(), 1u);
}

}  // namespace
