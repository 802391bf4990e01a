#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A message's values, read by position.
using Payload = std::vector<std::any>;


// A message handler. Two handlers are equal when they call the same method on the same object.
class BroadcastCallBack {
public:
    using Fn = std::function<void(const Payload&)>;

    BroadcastCallBack(const void* owner, const void* key, Fn fn) : owner_(owner), key_(key), fn_(std::move(fn)) {}

    // The handler for a method of an object: BroadcastCallBack::Of<&Window::OnGoldChange>(this).
    template <auto Method, typename T>
    static BroadcastCallBack Of(T* object) {
        return BroadcastCallBack(object, &Key<Method>::tag, [object](const Payload& p) { (object->*Method)(p); });
    }

    void operator()(const Payload& payload) const { fn_(payload); }
    bool operator==(const BroadcastCallBack& other) const { return owner_ == other.owner_ && key_ == other.key_; }

private:
    template <auto Method>
    struct Key {
        static inline const char tag = 0;
    };
    const void* owner_;
    const void* key_;
    Fn fn_;
};
