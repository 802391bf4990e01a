/*
 * Static calls that pass to the one shared instance, so senders and listeners need no bus object
 * of their own; a message sent without a payload carries an empty one.
 */
#pragma once
#include "framework/bus/BaseSend.h"
#include "framework/bus/SendType.h"

// The game's one message bus, keyed by SendType.
class Send : public BaseSend<SendType, Send> {
public:
    static void SendMsg(SendType type, const Payload& payload = {}) { Instance().BaseSendMsg(type, payload); }
    static void RegisterMsg(SendType type, const BroadcastCallBack& handler) {
        Instance().BaseRegisterMsg(type, handler);
    }
    static void UnregisterMsg(SendType type, const BroadcastCallBack& handler) {
        Instance().BaseUnregisterMsg(type, handler);
    }
};
