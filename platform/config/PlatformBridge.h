#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

// The bridge to the host platform's object classes (Java on Android). Handles are opaque ids;
// 0 is no object. Operations throw BridgeError on failure.
struct BridgeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class PlatformBridge {
public:
    using Handle = int64_t;
    virtual ~PlatformBridge() = default;
    virtual Handle FindClass(const std::string& name) = 0;
    virtual void ReleaseClass(Handle cls) = 0;
    virtual Handle GetStaticObject(Handle cls, const std::string& field) = 0;
    virtual Handle CallObject(Handle object, const std::string& method) = 0;
};
