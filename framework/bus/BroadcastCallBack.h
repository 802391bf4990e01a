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

    BroadcastCallBack(const void* owner, const void* key, Fn fn)
        : owner_(owner), key_(key), call_(&CallFn), fn_(std::move(fn)) {}

    // The handler for a method of an object: BroadcastCallBack::Of<&Window::OnGoldChange>(this).
    // A send calls the method through one plain function, with no function object between.
    template <auto Method, typename T>
    static BroadcastCallBack Of(T* object) {
        return BroadcastCallBack(object, &Key<Method>::tag, &CallMethod<Method, T>);
    }

    void operator()(const Payload& payload) const { call_(*this, payload); }
    bool operator==(const BroadcastCallBack& other) const { return owner_ == other.owner_ && key_ == other.key_; }

private:
    using Call = void (*)(const BroadcastCallBack&, const Payload&);
    BroadcastCallBack(const void* owner, const void* key, Call call) : owner_(owner), key_(key), call_(call) {}

    template <auto Method, typename T>
    static void CallMethod(const BroadcastCallBack& self, const Payload& payload) {
        (static_cast<T*>(const_cast<void*>(self.owner_))->*Method)(payload);
    }
    static void CallFn(const BroadcastCallBack& self, const Payload& payload) { self.fn_(payload); }

    template <auto Method>
    struct Key {
        static inline const char tag = 0;
    };
    const void* owner_;
    const void* key_;
    Call call_;
    Fn fn_;
};
