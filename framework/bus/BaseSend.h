#pragma once
#include <map>
#include <memory>
#include <vector>

#include "framework/bus/BroadcastCallBack.h"
#include "framework/core/Singleton.h"

// The generic bus: handlers per message key, called synchronously in subscription order.
template <typename T, typename K>
class BaseSend : public Singleton<K> {
public:
    void BaseRegisterMsg(T type, const BroadcastCallBack& handler) {
        Handlers& list = broadcastTable[type];
        if (list) {
            for (auto& existing : *list) {
                if (existing == handler) return;
            }
        }
        auto changed = list ? std::make_shared<std::vector<BroadcastCallBack>>(*list)
                            : std::make_shared<std::vector<BroadcastCallBack>>();
        changed->push_back(handler);
        list = std::move(changed);
    }
    void BaseUnregisterMsg(T type, const BroadcastCallBack& handler) {
        auto it = broadcastTable.find(type);
        if (it == broadcastTable.end() || !it->second) return;
        const auto& list = *it->second;
        for (auto h = list.begin(); h != list.end(); ++h) {
            if (*h == handler) {
                auto changed = std::make_shared<std::vector<BroadcastCallBack>>(list);
                changed->erase(changed->begin() + (h - list.begin()));
                it->second = std::move(changed);
                return;
            }
        }
    }
    // Calls every handler of the list as it stood when the send began (a change made by a
    // handler takes effect from the next message on: a change replaces the list, which the
    // send holds on to). Nothing is caught: a throwing handler ends the send.
    void BaseSendMsg(T type, const Payload& payload) {
        auto it = broadcastTable.find(type);
        if (it == broadcastTable.end() || !it->second) return;
        const Handlers held = it->second;
        for (auto& handler : *held) handler(payload);
    }
    size_t HandlerCount(T type) const {
        auto it = broadcastTable.find(type);
        return it == broadcastTable.end() || !it->second ? 0 : it->second->size();
    }

protected:
    using Handlers = std::shared_ptr<const std::vector<BroadcastCallBack>>;
    std::map<T, Handlers> broadcastTable;
};
