#pragma once
#include <any>
#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/core/Log.h"
#include "framework/bus/BroadcastCallBack.h"

namespace payload_detail {
// A stored number as T: grant messages carry int, int64, float or double alike.
template <typename T>
bool WidenNumber(const std::any& value, T& out) {
    if (const int* v = std::any_cast<int>(&value)) out = static_cast<T>(*v);
    else if (const int64_t* v = std::any_cast<int64_t>(&value)) out = static_cast<T>(*v);
    else if (const float* v = std::any_cast<float>(&value)) out = static_cast<T>(*v);
    else if (const double* v = std::any_cast<double>(&value)) out = static_cast<T>(*v);
    else return false;
    return true;
}
}  // namespace payload_detail

// The bus's one way to read a message value by position. Numbers widen between int, int64,
// float and double; an enum also reads from its int value. A missing or mistyped value logs
// one line naming the message and position, and leaves out unchanged.
template <typename T>
bool ReadPayload(const Payload& payload, size_t index, T& out, const char* message) {
    if (index < payload.size()) {
        const std::any& value = payload[index];
        if (const T* exact = std::any_cast<T>(&value)) {
            out = *exact;
            return true;
        }
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            if (payload_detail::WidenNumber(value, out)) return true;
        } else if constexpr (std::is_enum_v<T>) {
            if (const int* v = std::any_cast<int>(&value)) {
                out = static_cast<T>(*v);
                return true;
            }
        }
    }
    eng::Log::Error(std::string(message) + ": payload value " + std::to_string(index) + " missing or of the wrong type");
    return false;
}

// The value at a position, or fallback when it is missing or mistyped (logged as above).
template <typename T>
T PayloadValue(const Payload& payload, size_t index, const char* message, T fallback = T{}) {
    ReadPayload(payload, index, fallback, message);
    return fallback;
}
