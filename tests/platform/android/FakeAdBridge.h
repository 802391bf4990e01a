/*
 * Stands in for the Java side of the ad library in tests. Objects are plain ids, and a map from id
 * to class name turns every call into a readable text that tests compare or count. Nothing runs by
 * itself: the adapter's work and the library's notifications move on only when a test calls RunUi,
 * runs a frame or calls Answer.
 */
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "platform/adapter/android/AdBridge.h"

// Records every call the adapter makes, in order, and whether it ran on the UI thread; keeps the
// listener proxies so a test can answer as the ad library would. UI-thread work waits in a queue
// until RunUi; main-thread hand-offs go to the engine's dispatcher, drained by the next frame.
class FakeAdBridge : public AdBridge {
public:
    struct Entry {
        std::string what;  // "new <class>", "static <class>.<method>", "call <class>.<method>", "release <class>"
        std::vector<std::string> args;
        bool onUi = false;
    };

    BridgeObject New(const std::string& cls, const BridgeArgs& args) override {
        BridgeObject object{nextId_++};
        classOf_[object.id] = cls;
        Record("new " + cls, args);
        return object;
    }
    BridgeValue CallStatic(const std::string& cls, const std::string& method, const BridgeArgs& args) override {
        Record("static " + cls + "." + method, args);
        // Leaves two entries, the static call and then a "new", and gives a different object each
        // time.
        if (method == "getInstance") return New(cls, {});
        return {};
    }
    BridgeValue Call(BridgeObject object, const std::string& method, const BridgeArgs& args) override {
        Record("call " + ClassOf(object) + "." + method, args);
        // The suffix keeps the built object apart from its builder, so calls on one are not
        // counted for the other.
        if (method == "build") return New(ClassOf(object) + "#built", {});
        if (method == "toString") return std::string("error#" + std::to_string(object.id));
        return {};
    }
    BridgeValue GetStatic(const std::string& cls, const std::string& field) override {
        Record("field " + cls + "." + field, {});
        // The length of the name gives a repeatable number; two fields with names of equal length
        // get the same one.
        return static_cast<int64_t>(field.size());
    }
    BridgeObject Proxy(const std::string& interfaceName, std::shared_ptr<BridgeListener> listener) override {
        BridgeObject object{nextId_++};
        classOf_[object.id] = interfaceName;
        // Earlier listeners are kept, not replaced, so they stay alive though Answer no longer
        // reaches them.
        proxies_[interfaceName].push_back(std::move(listener));
        Record("proxy " + interfaceName, {});
        return object;
    }
    // Only records the release. The id keeps its class name, so later calls on it would still show
    // up in the log.
    void Release(BridgeObject object) override { Record("release " + ClassOf(object), {}); }
    void RunOnUiThread(BridgeObject, std::function<void()> action) override { ui_.push_back(std::move(action)); }
    void RunOnMainThread(std::function<void()> action) override {
        eng::Runtime::Current().dispatcher().Post(std::move(action));
    }
    BridgeObject CurrentActivity() override { return Named("activity"); }
    BridgeObject ApplicationContext() override { return Named("context"); }
    BridgeObject Application() override { return Named("application"); }
    void QuitApplication() override { ++quits; }

    // Runs the queued UI-thread work, as the phone's UI loop would.
    void RunUi() {
        while (!ui_.empty()) {
            // The action is taken out before it runs, because it may queue more work and so change
            // the vector. Such work runs in the same loop.
            auto action = std::move(ui_.front());
            ui_.erase(ui_.begin());
            onUi_ = true;
            action();
            onUi_ = false;
        }
    }
    // The library answers through the latest proxy of an interface.
    void Answer(const std::string& interfaceName, const std::string& method, const BridgeArgs& args = {}) {
        // Runs the listener at once, inside the caller. An interface without a proxy makes at()
        // throw, so the adapter must have registered first.
        proxies_.at(interfaceName).back()->OnCall(method, args);
    }
    // The next id is part of the name, so no earlier view matches and Named makes a new one: with
    // nextId_ at 5 it is "view5" with id 5.
    BridgeObject NewView() { return Named("view" + std::to_string(nextId_)); }

    std::vector<std::string> Whats() const {
        std::vector<std::string> out;
        for (const auto& c : calls) out.push_back(c.what);
        return out;
    }
    int Count(const std::string& what) const {
        int n = 0;
        for (const auto& c : calls) n += c.what == what ? 1 : 0;
        return n;
    }
    std::string ClassOf(BridgeObject object) const {
        auto it = classOf_.find(object.id);
        // An id that was never given out reads as "?" and does not throw.
        return it == classOf_.end() ? "?" : it->second;
    }

    std::vector<Entry> calls;
    int quits = 0;

private:
    // Returns the same object for the same name, so the activity and the contexts keep their
    // identity across calls. Unlike New, it records nothing.
    BridgeObject Named(const std::string& name) {
        for (const auto& [id, cls] : classOf_) {
            if (cls == name) return BridgeObject{id};
        }
        BridgeObject object{nextId_++};
        classOf_[object.id] = name;
        return object;
    }
    void Record(std::string what, const BridgeArgs& args) {
        // The thread flag is taken at the time of the call, so an entry is marked only if it was
        // made from inside RunUi.
        Entry call{std::move(what), {}, onUi_};
        for (const auto& a : args) call.args.push_back(Text(a));
        calls.push_back(std::move(call));
    }
    std::string Text(const BridgeValue& v) const {
        if (const auto* s = std::get_if<std::string>(&v)) return *s;
        if (const auto* n = std::get_if<int64_t>(&v)) return std::to_string(*n);
        if (const auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
        // Objects are written as their class name, not their id, so expected arguments do not
        // depend on the order of creation.
        if (const auto* o = std::get_if<BridgeObject>(&v)) return ClassOf(*o);
        return "";
    }

    // Starts at 1, so 0 is never handed out as an id.
    int64_t nextId_ = 1;
    bool onUi_ = false;
    std::map<int64_t, std::string> classOf_;
    std::map<std::string, std::vector<std::shared_ptr<BridgeListener>>> proxies_;
    std::vector<std::function<void()>> ui_;
};
