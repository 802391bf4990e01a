#pragma once
#include <map>
#include <vector>

#include "framework/bus/BroadcastCallBack.h"
#include "framework/core/Singleton.h"

// The generic bus: handlers per message key, called synchronously in subscription order.
template <typename T, typename K>
class BaseSend : public Singleton<K> {
public:
    void BaseRegisterMsg(T type, const BroadcastCallBack& handler) {
        auto& list = broadcastTable[type];
        for (auto& existing : list) {
            if (existing == handler) return;
        }
        list.push_back(handler);
    }

    void BaseUnregisterMsg(T type, const BroadcastCallBack& handler) {
        auto it = broadcastTable.find(type);
        if (it == broadcastTable.end()) return;
        auto& list = it->second;
        for (auto h = list.begin(); h != list.end(); ++h) {
            if (*h == handler) {
                list.erase(h);
                return;
            }
        }
    }

    // Calls every handler of a copy of the list, so changes made by a handler take
    // effect from the next message on. Nothing is caught: a throwing handler ends the send.
    void BaseSendMsg(T type, const Payload& payload) {
        auto it = broadcastTable.find(type);
        if (it == broadcastTable.end()) return;
        std::vector<BroadcastCallBack> copy = it->second;
        for (auto& handler : copy) handler(payload);
    }

    size_t HandlerCount(T type) const {
        auto it = broadcastTable.find(type);
        return it == broadcastTable.end() ? 0 : it->second.size();
    }

protected:
    std::map<T, std::vector<BroadcastCallBack>> broadcastTable;
};
