#pragma once
#include <any>
#include <cstdint>
#include <string>
#include <type_traits>
#include <tuple>
#include <utility>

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

[[gnu::cold]] inline void LogMissing(const char* message, size_t index) {
    eng::Log::Error(std::string(message) + ": payload value " + std::to_string(index) + " missing or of the wrong type");
}

// Everything but the exact type: the widening, then the error line. Out of line, so the
// common case stays a few instructions where it is read.
template <typename T>
[[gnu::noinline]] bool ReadConverted(const Payload& payload, size_t index, T& out, const char* message) {
    if (index < payload.size()) {
        const std::any& value = payload[index];
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            if (WidenNumber(value, out)) return true;
        } else if constexpr (std::is_enum_v<T>) {
            if (const int* v = std::any_cast<int>(&value)) {
                out = static_cast<T>(*v);
                return true;
            }
        }
    }
    LogMissing(message, index);
    return false;
}
// Every value of out at positions 0.. when each holds exactly its type; nothing is logged.
template <typename... T, size_t... I>
[[gnu::always_inline]] inline bool ReadExact(const Payload& payload, std::index_sequence<I...>, T&... out) {
    if (payload.size() < sizeof...(T)) return false;
    const std::any* values = payload.data();
    const std::tuple<const T*...> exact{std::any_cast<T>(&values[I])...};
    if (((std::get<I>(exact) == nullptr) || ...)) return false;
    ((out = *std::get<I>(exact)), ...);
    return true;
}
}  // namespace payload_detail

// The bus's one way to read a message value by position. Numbers widen between int, int64,
// float and double; an enum also reads from its int value. A missing or mistyped value logs
// one line naming the message and position, and leaves out unchanged. Inlined: the exact
// type is one comparison where the value is read.
template <typename T>
[[gnu::always_inline]] inline bool ReadPayload(const Payload& payload, size_t index, T& out, const char* message) {
    if (index < payload.size()) [[likely]] {
        if (const T* exact = std::any_cast<T>(&payload[index])) [[likely]] {
            out = *exact;
            return true;
        }
    }
    return payload_detail::ReadConverted(payload, index, out, message);
}

// The value at a position, or fallback when it is missing or mistyped (logged as above).
template <typename T>
[[gnu::always_inline]] inline T PayloadValue(const Payload& payload, size_t index, const char* message, T fallback = T{}) {
    ReadPayload(payload, index, fallback, message);
    return fallback;
}

// The values at positions 0, 1, ... into out..., each read as ReadPayload reads it (a failure
// logs its line and leaves its value); true when every one was read. A message of exactly the
// types asked is read with one look at its size.
template <typename... T>
[[gnu::always_inline]] inline bool ReadPayloads(const Payload& payload, const char* message, T&... out) {
    if (payload_detail::ReadExact(payload, std::index_sequence_for<T...>{}, out...)) [[likely]] return true;
    bool all = true;
    size_t index = 0;
    ((all = ReadPayload(payload, index++, out, message) && all), ...);
    return all;
}
