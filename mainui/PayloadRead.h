#pragma once
#include <any>
#include <string>

#include "engine/core/Log.h"
#include "framework/bus/BroadcastCallBack.h"

// Reads a message value by position; a missing or mistyped value logs one line and leaves out unchanged.
template <typename T>
bool ReadPayload(const Payload& payload, size_t index, T& out, const char* message) {
    if (index < payload.size()) {
        if (const T* value = std::any_cast<T>(&payload[index])) {
            out = *value;
            return true;
        }
    }
    eng::Log::Error(std::string(message) + ": payload value " + std::to_string(index) + " missing or of the wrong type");
    return false;
}
