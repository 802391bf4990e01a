#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

// An object living on the phone's runtime, by handle; 0 is none.
struct BridgeObject {
    int64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const BridgeObject&) const = default;
};

// A value crossing the bridge: nothing, a whole number, a flag, text or an object.
using BridgeValue = std::variant<std::monostate, int64_t, bool, std::string, BridgeObject>;
using BridgeArgs = std::vector<BridgeValue>;

// The receiving end of a listener proxy: each call of the runtime interface arrives by method name,
// possibly on a thread of the ad library.
class BridgeListener {
public:
    virtual ~BridgeListener() = default;
    virtual void OnCall(const std::string& method, const BridgeArgs& args) = 0;
};

// What the ad adapter needs of the phone's runtime: objects by class, static and instance calls,
// listener proxies, the UI thread of an activity, the engine's main thread and the running
// application's objects. The binding to a real runtime lives in the phone build.
class AdBridge {
public:
    virtual ~AdBridge() = default;

    virtual BridgeObject New(const std::string& cls, const BridgeArgs& args) = 0;
    virtual BridgeValue CallStatic(const std::string& cls, const std::string& method, const BridgeArgs& args) = 0;
    virtual BridgeValue Call(BridgeObject object, const std::string& method, const BridgeArgs& args) = 0;
    virtual BridgeValue GetStatic(const std::string& cls, const std::string& field) = 0;
    // An object implementing the interface whose calls go to the listener.
    virtual BridgeObject Proxy(const std::string& interfaceName, std::shared_ptr<BridgeListener> listener) = 0;
    // Drops the handle; the runtime may collect the object.
    virtual void Release(BridgeObject object) = 0;

    // Runs the action on the activity's UI thread, in the order of the requests.
    virtual void RunOnUiThread(BridgeObject activity, std::function<void()> action) = 0;
    // Hands the action to the engine's main thread (drained once a frame).
    virtual void RunOnMainThread(std::function<void()> action) = 0;

    virtual BridgeObject CurrentActivity() = 0;
    virtual BridgeObject ApplicationContext() = 0;
    virtual BridgeObject Application() = 0;
    virtual void QuitApplication() = 0;
};
