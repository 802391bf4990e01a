#pragma once
#include <memory>
#include <type_traits>
#include <vector>

#include "framework/bus/BroadcastCallBack.h"
#include "framework/core/Singleton.h"

// The generic bus: handlers per message key, called synchronously in subscription order.
// Keys are small non-negative enum values; each key's list sits at its value's index.
template <typename T, typename K>
class BaseSend : public Singleton<K> {
    static_assert(std::is_enum_v<T>, "bus keys are enum values");
    using Handlers = std::vector<BroadcastCallBack>;

public:
    void BaseRegisterMsg(T type, const BroadcastCallBack& handler) {
        size_t i = Index(type);
        if (i >= broadcastTable.size()) broadcastTable.resize(i + 1);
        const auto& list = broadcastTable[i];
        if (list) {
            for (const auto& existing : *list) {
                if (existing == handler) return;
            }
        }
        auto changed = list ? std::make_shared<Handlers>(*list) : std::make_shared<Handlers>();
        changed->push_back(handler);
        Replace(i, std::move(changed));
    }

    void BaseUnregisterMsg(T type, const BroadcastCallBack& handler) {
        const auto* list = Find(type);
        if (!list || !*list) return;
        for (size_t h = 0; h < (*list)->size(); ++h) {
            if ((**list)[h] == handler) {
                auto changed = std::make_shared<Handlers>(**list);
                changed->erase(changed->begin() + static_cast<std::ptrdiff_t>(h));
                Replace(Index(type), std::move(changed));
                return;
            }
        }
    }

    // Calls every handler of the list as it stood when the send began: a handler that
    // subscribes or leaves replaces the list, so the change takes effect from the next
    // message on. Nothing is caught: a throwing handler ends the send.
    void BaseSendMsg(T type, const Payload& payload) {
        const auto* list = Find(type);
        if (!list || !*list) return;
        // A list replaced during the send is retired, not freed, until the outermost send ends.
        const Handlers& held = **list;
        SendScope scope(*this);
        for (const auto& handler : held) handler(payload);
    }

    size_t HandlerCount(T type) const {
        const auto* list = Find(type);
        return list && *list ? (*list)->size() : 0;
    }

protected:
    // Lists are never changed in place (copy on write), so a send in progress keeps its own.
    std::vector<std::shared_ptr<const Handlers>> broadcastTable;

private:
    struct SendScope {
        explicit SendScope(BaseSend& bus) : bus(bus) { ++bus.sending_; }
        ~SendScope() {
            if (--bus.sending_ == 0 && !bus.retired_.empty()) bus.retired_.clear();
        }
        BaseSend& bus;
    };
    void Replace(size_t i, std::shared_ptr<const Handlers> changed) {
        if (sending_ > 0 && broadcastTable[i]) retired_.push_back(std::move(broadcastTable[i]));
        broadcastTable[i] = std::move(changed);
    }
    // Sends in progress, and the lists they may still be walking.
    int sending_ = 0;
    std::vector<std::shared_ptr<const Handlers>> retired_;

    static size_t Index(T type) { return static_cast<size_t>(static_cast<std::underlying_type_t<T>>(type)); }
    const std::shared_ptr<const Handlers>* Find(T type) const {
        size_t i = Index(type);
        return i < broadcastTable.size() ? &broadcastTable[i] : nullptr;
    }
};
